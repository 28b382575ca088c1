/* Scanner of the .gt chart files. Bytes that fit no token are copied to
   the echo stream (the parse trace) and otherwise ignored. */
%option c++ prefix="gt" 8bit noyywrap nounput nodefault warn

/* Between "Line:" and "EndLine:" a minus sign directly before digits
   belongs to the number: link coordinates may be negative. */
%s COORDONNEES

%{
#include "grafcet/parse_gt.tab.hh"
%}

%%

[ \t\n]+          ;

"IS:"             return GT_I_S;
"NS:"             return GT_N_S;
"MS:"             return GT_M_S;
"BMS:"            return GT_B_M_S;
"EMS:"            return GT_E_M_S;
"ES:"             return GT_E_S;
"EIS:"            return GT_E_I_S;
"SES:"            return GT_S_E_S;
"SEIS:"           return GT_S_E_I_S;
":"               return GT_DEUX_POINTS;
","               return GT_VIRGULE;
"or"|"OR"|"+"     return GT_O_R;
"and"|"AND"|"*"   return GT_A_N_D;
"not"|"NOT"|"!"   return GT_N_O_T;
"pre"|"PRE"       return GT_P_R_E;
"("|"["           return GT_PARENTHESE_OUVRANTE;
")"|"]"           return GT_PARENTHESE_FERMANTE;
"Name:"           return GT_NAME;
"Input:"          return GT_INPUT;
"EndInput:"       return GT_ENDINPUT;
"Output:"         return GT_OUTPUT;
"EndOutput:"      return GT_ENDOUTPUT;
"Step:"           return GT_STEP;
"EndStep:"        return GT_ENDSTEP;
"Action:"         return GT_ACTION;
"EndAction:"      return GT_ENDACTION;
"Transition:"     return GT_TRANSITION;
"EndTransition:"  return GT_ENDTRANSITION;
"TO:"             return GT_TO;
"FR:"             return GT_FROM;
"Line:"           BEGIN(COORDONNEES); return GT_LIGNE;
"EndLine:"        BEGIN(INITIAL); return GT_ENDLIGNE;
"Link:"           return GT_LINK;
"EndLinkTable:"   return GT_ENDLINKTABLE;
"BeginLink:"      return GT_BEGINLINK;
"Conv:"           return GT_CONVERGENCE;
"Div:"            return GT_DIVERGENCE;
"EndLink:"        return GT_ENDLINK;
"Assertion:"      return GT_ASSERTION;
"EndAssertion:"   return GT_ENDASSERTION;
"IdentS:"         return GT_IDENTS;
"IdentT:"         return GT_IDENTT;
"bool"            return GT_BOOL;
"event"           return GT_EVENT;
[0-9]+            return GT_NUMBER;
<COORDONNEES>-[0-9]+  return GT_NUMBER;
[A-Za-z0-9_]+     return GT_WORD;
\"[ !#-,.0-?A-\]_-{}~]*\"  return GT_STRING;

.                 ECHO;

%%
