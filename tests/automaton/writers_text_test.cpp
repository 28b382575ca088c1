// The exact texts of every automaton writer for a small automaton (the
// "door" of the writers' fixtures) and for one without registers, inputs
// or locals whose only output is constant.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "automaton/b_automaton.h"
#include "equations/Bddexpressionwood.h"
#include "tests/automaton/blif_test_support.h"
#include "tests/automaton/writers_test_support.h"
#include "tests/support/stream_capture.h"

namespace {

std::string text_of(const std::function<void(std::ostream&)>& write) {
  std::ostringstream os;
  write(os);
  return os.str();
}

// Both streams of a two-stream writer.
struct two_texts {
  std::string source, header;
};
two_texts texts_of(const std::function<void(std::ostream&, std::ostream&)>& write) {
  std::ostringstream source, header;
  write(source, header);
  return {source.str(), header.str()};
}

std::unique_ptr<b_automaton> constant() {
  return writers_test::load_text(".model k\n.outputs z\n.names z\n1\n.end\n");
}

TEST(AutomatonTextForm, DoorTextForm) {
  const auto a = writers_test::door();
  EXPECT_EQ(text_of([&](std::ostream& os) { os << *a; }),
            R"txt(state busy:n_busy:0, idle:n_idle:1;

inputs go, stop;

outputs lamp_on, ring;

locals t;

initial 
n_busy' = 0
n_idle' = 1

definitions
n_busy = t;
n_idle = not busy and not lamp_on;
lamp_on = idle and go;
ring = busy;
t = busy and not stop or not busy and go;

assertion 1;

invariant 0;

)txt");
}

TEST(AutomatonTextForm, ConstantTextForm) {
  const auto a = constant();
  EXPECT_EQ(text_of([&](std::ostream& os) { os << *a; }),
            R"txt(outputs z;

initial 

definitions
z = 1;

assertion 1;

invariant 0;

)txt");
}

TEST(AutomatonBlif, DoorBlif) {
  const auto a = writers_test::door();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->BLIF_put(os, 0, "door"); }),
            R"txt(.model door
.inputs go stop
.outputs lamp_on ring
.latch n_busy busy 0
.latch n_idle idle 1

.names go node_6
1 1

.names node_1
1

.names idle node_6 node_1 node_14
11- 1
0-0 1

.names node_14 lamp_on
1 1

.names busy ring
1 1

.names stop node_7
1 1

.names busy node_7 node_6 node_13
11- 1
0-0 1

.names node_13 t
0 1

.names t n_busy
1 1

.names lamp_on node_8
1 1

.names busy node_1 node_8 node_15
11- 1
0-1 1

.names node_15 n_idle
0 1


.end

)txt");
}

TEST(AutomatonBlif, ConstantBlif) {
  const auto a = constant();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->BLIF_put(os, 0, "k"); }),
            R"txt(.model k

.outputs z

.names node_1
1

.names node_1 z
1 1


.end

)txt");
}

TEST(AutomatonC, DoorModule) {
  const auto a = writers_test::door();
  const two_texts c =
      texts_of([&](std::ostream& src, std::ostream& hdr) { a->C_put(src, hdr, 0, "door"); });
  EXPECT_EQ(c.source, R"txt(int door_busy,
    door_idle,
    door_n_busy,
    door_n_idle;

void door_reset_automaton(int door_go, int door_stop, int *door_lamp_on_out, int *door_ring)
{
  door_busy= 0;
  door_idle= !0;
}

void door_automaton(int door_go, int door_stop, int *door_lamp_on_out, int *door_ring)
{
  int door_t, door_lamp_on;

  int door_def_node[16];
  /* internal definitions */
  door_def_node[6]= door_go;
   door_def_node[1]= !0;
  door_def_node[14]= door_idle && door_def_node[6] || !door_idle && !door_def_node[1];
   door_lamp_on= door_def_node[14];
  *door_ring= door_busy;
  door_def_node[7]= door_stop;
  door_def_node[13]= door_busy && door_def_node[7] || !door_busy && !door_def_node[6];
   door_t= !door_def_node[13];
   door_n_busy= door_t;
  door_def_node[8]= door_lamp_on;
  door_def_node[15]= door_busy && door_def_node[1] || !door_busy && door_def_node[8];
   door_n_idle= !door_def_node[15];
  *door_lamp_on_out= door_lamp_on;

  /* internal transitions */
  door_busy= door_n_busy;
  door_idle= door_n_idle;

}

)txt");
  EXPECT_EQ(
      c.header,
      R"txt(extern void door_reset_automaton(int door_go, int door_stop, int *door_lamp_on, int *door_ring);

extern void door_automaton(int door_go, int door_stop, int *door_lamp_on, int *door_ring);

)txt");
}

TEST(AutomatonC, ConstantModule) {
  const auto a = constant();
  const two_texts c =
      texts_of([&](std::ostream& src, std::ostream& hdr) { a->C_put(src, hdr, 0, "k"); });
  EXPECT_EQ(c.source, R"txt(void k_reset_automaton(int *k_z)
{
}

void k_automaton(int *k_z)
{
  int k_def_node[2];
  /* internal definitions */
   k_def_node[1]= !0;
  *k_z= k_def_node[1];

}

)txt");
  EXPECT_EQ(c.header, R"txt(extern void k_reset_automaton(int *k_z);

extern void k_automaton(int *k_z);

)txt");
}

TEST(AutomatonCsharp, DoorClass) {
  const auto a = writers_test::door();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->CSHARP_put(os, 0, "door"); }),
            R"txt(//.............................................................................
// Libraries :
//.............................................................................

 using System; 
//.............................................................................
// Class :
//.............................................................................

 public class door
 {
//.............................................................................
// private attributs:
//.............................................................................

// private input variables :

private bool go;
private bool stop;



// get & set methods for inputs from the FSM inputs :

 public bool P_go
 {

   get {
   return go;

      }

   set {
     if (value != go){
        go = value;

      }
    }
  }

 public bool P_stop
 {

   get {
   return stop;

      }

   set {
     if (value != stop){
        stop = value;

      }
    }
  }



// private output variables :
private bool lamp_on;
private bool ring;



// private registers variables :

private bool door_busy,
   door_idle,
   door_n_busy,
   door_n_idle;



//.............................................................................
//The constructor :
//.............................................................................

public door()
{

  Reset_Automaton();

}

//.............................................................................
//The methods :
//.............................................................................

// get & set methods for outputs from the FSM inputs :

 public bool GS_lamp_on
 {

   get {
   return lamp_on;

      }

   set {
     if (value !=  lamp_on){
       lamp_on = value;

      }
    }
  }

 public bool GS_ring
 {

   get {
   return ring;

      }

   set {
     if (value !=  ring){
       ring = value;

      }
    }
  }



// Initialisation of the automaton:

 private void Reset_Automaton()
 {

  Reset_Inputs();
  Reset_Outputs();
  Reset_Registers();

 }

// Initialisation methods of the automaton boolean inputs:

 private void Reset_Inputs()
 {

   go = false;

   stop = false;

 }

// Initialisation methods of the automaton boolean outputs:

 private void Reset_Outputs()
 {

   lamp_on = false;

   ring = false;

 }

// Initialisation methods of the automaton boolean registers:

 private void Reset_Registers()
 {

  door_busy = false;

  door_idle = !false;

 }

// FSM Transition methods:

public void Automaton()
 {

  React();
  Next();
  Reset_Inputs();

 }

// Next state method computing:

private void  React()
 {

  bool[] door_def_node = new bool[16];
  bool door_go = go;
  bool door_stop = stop;
  bool door_t = false;
  bool door_lamp_on = false;
  bool door_ring = false;
// internal definitions 
  door_def_node[6]= door_go;
  door_def_node[1]= !false;
  door_def_node[14]= door_idle && door_def_node[6] || !door_idle && !door_def_node[1];
  door_lamp_on= door_def_node[14];
  door_ring= door_busy;
  door_def_node[7]= door_stop;
  door_def_node[13]= door_busy && door_def_node[7] || !door_busy && !door_def_node[6];
  door_t= !door_def_node[13];
  door_n_busy= door_t;
  door_def_node[8]= door_lamp_on;
  door_def_node[15]= door_busy && door_def_node[1] || !door_busy && door_def_node[8];
  door_n_idle= !door_def_node[15];
  lamp_on = door_lamp_on;
  ring = door_ring;

 }

// Changing method X=Xnext

private void Next()
 {

  door_busy = door_n_busy;
  door_idle = door_n_idle;
 }

}
)txt");
}

TEST(AutomatonArduino, DoorSketch) {
  const auto a = writers_test::door();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->INO_put_grafcet(os, 0, "door", {"ring"}); }),
            R"txt(extern void my_setup(void);
extern void my_before(void);
extern void my_after(void);
extern int go(void);
extern int stop(void);
extern void lamp_on_true(void);
extern void lamp_on_false(void);
extern void ring(void);

int door_busy,
    door_idle;

void setup()
{
  my_setup();
  door_busy= 0;
  door_idle= !0;
}

void loop()
{
  int door_n_busy,
      door_n_idle;

  int door_t,
      door_go,
      door_stop,
      door_lamp_on;

  int door_def_node[16];

  /* user before() function call */
  my_before();

  /* inputs reading */
  door_go=go();
  door_stop=stop();

  /* internal definitions */
  door_def_node[6]= door_go;
   door_def_node[1]= !0;
  door_def_node[14]= door_idle && door_def_node[6] || !door_idle && !door_def_node[1];
   door_lamp_on= door_def_node[14];
  if(door_busy)
  {
     ring();
  }

  door_def_node[7]= door_stop;
  door_def_node[13]= door_busy && door_def_node[7] || !door_busy && !door_def_node[6];
   door_t= !door_def_node[13];
   door_n_busy= door_t;
  door_def_node[8]= door_lamp_on;
  door_def_node[15]= door_busy && door_def_node[1] || !door_busy && door_def_node[8];
   door_n_idle= !door_def_node[15];
  if(door_lamp_on)
  {
     lamp_on_true();
  }
  else
  {
     lamp_on_false();
  }

  /* internal transitions */
  door_busy= door_n_busy;
  door_idle= door_n_idle;

  /* user after() function call */
  my_after();
}

)txt");
}

TEST(AutomatonVhdl, DoorEntity) {
  const auto a = writers_test::door();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->VHDL_put(os, 0, "door"); }),
            R"txt(-- VHDL generation from door

entity door is
  port(go, stop,  reset, clk: in bit;
       lamp_on, ring: out bit);
end door;

architecture door_a of door is
TYPE array_door_node IS ARRAY (16 downto 0) OF bit ;
signal busy : bit;
signal idle : bit;
signal n_busy : bit;
signal n_idle : bit;
signal t : bit;
signal door_node : array_door_node;

begin
-- state and output computation
process (reset,clk)
begin
  if (reset = '0') then 
    lamp_on <= '0';
    ring <= '0';
      busy <= '0';
      idle <= '1';
      door_node(6) <= '0';
      door_node(7) <= '0';
  elsif ( clk'event and clk='1') then 
      door_node(6) <= go;
      door_node(7) <= stop;
  elsif ( clk'event and clk='0') then 
      lamp_on <= door_node(14);
      ring <= door_node(2);
      busy <= n_busy;
      idle <= n_idle;
   end if;
end process;

-- actualisation
read_outputs: block
  signal lamp_on : bit;
begin
      door_node(1) <= '1';
      door_node(14) <= (idle and door_node(6)) or (not idle and not door_node(1));
      -- final output evaluation of lamp_on in process
      door_node(2) <= busy;
      -- final output evaluation of ring in process
      door_node(13) <= (busy and door_node(7)) or (not busy and not door_node(6));
      t <= not door_node(13);
      n_busy <= t;
      door_node(8) <= lamp_on;
      door_node(15) <= (busy and door_node(1)) or (not busy and door_node(8));
      n_idle <= not door_node(15);
      lamp_on <= door_node(14);
end block read_outputs;
end door_a;

)txt");
}

TEST(AutomatonSystemc, DoorModule) {
  const auto a = writers_test::door();
  const two_texts c =
      texts_of([&](std::ostream& src, std::ostream& hdr) { a->SYSTEMC_put(src, hdr, 1, "door"); });
  EXPECT_EQ(c.source, R"txt(#include <systemc.h>
#include "door.h"

// Processes
void door::door_thread()
{
  // state and output computation
  if (reset == !false){
    lamp_on = false;
    ring = false;

    busy = false;
    idle = !false;
  }
  else if ( clk.posedge()){ 
    bool n_busy, n_idle, lamp_on, ring, t;
 //internal definitions
    lamp_on = idle && go;
    ring = busy;
    t = busy && ! stop || ! busy && go;
    n_busy = t;
    n_idle = ! busy && ! lamp_on;

    this->lamp_on = lamp_on;
    this->ring = ring;
    busy = n_busy;
    idle = n_idle;
  }
};
)txt");
  EXPECT_EQ(c.header, R"txt(#ifndef door_H
#define door_H

#include <systemc.h>

SC_MODULE(door)
{
    // Port Declaration
    sc_in<bool> go;
    sc_in<bool> stop;
    sc_in<bool> reset;
    sc_in<bool> clk;
    sc_out<bool> lamp_on;
    sc_out<bool> ring;

   // Data Members
    sc_signal<bool> busy;
    sc_signal<bool> idle;

    // Constructor
    SC_CTOR(door)
    {
      SC_METHOD(door_thread);
      sensitive(go);
      sensitive(stop);
      sensitive(reset);
      sensitive << clk.pos();
    }

    // Processes
    void door_thread();
};

#endif
)txt");
}

TEST(AutomatonEsterel, DoorModule) {
  const auto a = writers_test::door();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->ESTEREL_put(os, 1, "door"); }),
            R"txt(module door:
input go, 
       stop;
output lamp_on, 
        ring;

signal busy, idle, n_busy, n_idle, t in

  [
    run my_pre [signal n_busy / S,   busy / preS]
  ]
  ||
  [
    emit idle;
    run my_pre [signal n_idle / S,   idle / preS]
  ]
  ||

  loop
    [
  present [idle and go] then
    emit lamp_on
  end present
  ||
  present [busy] then
    emit ring
  end present
  ||
  present [busy and not stop or not busy and go] then
    emit t
  end present
  ||
  present [t] then
    emit n_busy
  end present
  ||
  present [not busy and not lamp_on] then
    emit n_idle
  end present

    ]
  each tick

end signal
end module

)txt");
}

TEST(AutomatonLustre, DoorNode) {
  const auto a = writers_test::door();
  mox_test::stream_capture errors(std::cerr), said(std::cout);
  EXPECT_EQ(text_of([&](std::ostream& os) { a->LUSTRE_put(os, 1, "door"); }),
            R"txt(node door(go, stop: bool)
     returns (lamp_on, ring: bool);

var t, busy, idle, n_busy, n_idle: bool;
let
  busy= false-> pre(n_busy);
  idle= true-> pre(n_idle);

  /* internal definitions */
lamp_on = idle and go;
ring = busy;
t = busy and not stop or not busy and go;
n_busy = t;
n_idle = not busy and not lamp_on;

tel

)txt");
  const std::string count = "nb_var locale detecte: 1\n";
  EXPECT_EQ(errors.text(), count);
  EXPECT_EQ(said.text(), count);
}

TEST(AutomatonQx, DoorMachine) {
  const auto a = writers_test::door();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->QX_put(os, 1, "door"); }),
            R"txt(module door:
Input: go, stop;
Output: lamp_on, ring;

local t
{
Mealy Machine

Register: 
  busy : 0 : n_busy,
  idle : 1 : n_idle;

lamp_on = idle and go;
ring = busy;
t = busy and not stop or not busy and go;
n_busy = t;
n_idle = not busy and not lamp_on;

}
end

)txt");
}

TEST(AutomatonLatex, DoorDocument) {
  const auto a = writers_test::door();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->LATEX_put(os, 1, "door"); }),
            R"txt(\documentclass[11pt,a4paper]{article}
\usepackage[francais]{babel}
\usepackage{epsfig}
\usepackage{float}
\usepackage{amsmath}
\usepackage{amssymb}
\usepackage{times}
\setlength{\textheight}{23.5cm}
\setlength{\hoffset}{-2cm}
\setlength{\oddsidemargin}{1cm}
\setlength{\voffset}{-1cm}
\setlength{\textwidth}{17cm}

\pagestyle{empty}

\begin{document}
{\bf \noindent Universit\'e de Karvelle}\
\vspace{1cm}
\begin{center}
{\huge module: door}
\end{center}
\section{Entr\'ee(s) bool\'eenne(s):} 
\begin{itemize}
\item $go$: 
\item $stop$: 
\end{itemize}


\section{Sortie(s) bool\'eenne(s):} 
\begin{itemize}
\item $lamp\_on$
\item $ring$
\end{itemize}

\section{Registre(s):}
\begin{itemize}
\item $busy$ valeur initiale: $false$, nouvelle valeur sur front: $n\_busy$
\item $idle$ valeur initiale: $true$, nouvelle valeur sur front: $n\_idle$
\end{itemize}

\section{\'Equation(s):}
\begin{itemize}
\item $lamp\_on = idle.go$
\item $ring = busy$
\item $t = busy.\overline{stop} + \overline{busy}.go$
\item $n\_busy = t$
\item $n\_idle = \overline{busy}.\overline{lamp\_on}$
\end{itemize}

\end{document}

)txt");
}

TEST(AutomatonDoc, DoorDocumentation) {
  const auto a = writers_test::door();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->DOC_put(os, 1, "door"); }),
            R"txt(module: door

Entree(s) booleenne(s): go, stop

Sortie(s) booleenne(s): lamp_on, ring

Registre(s):
 - busyvaleur initiale: false, prochaine valeur: n_busy
 - idlevaleur initiale: true, prochaine valeur: n_idle

Equation(s):
lamp_on = idle and go;
ring = busy;
t = busy and not stop or not busy and go;
n_busy = t;
n_idle = not busy and not lamp_on;

fin de la documentation ...

)txt");
}

TEST(AutomatonCsharp, ConstantClass) {
  const auto a = constant();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->CSHARP_put(os, 0, "k"); }),
            R"txt(//.............................................................................
// Libraries :
//.............................................................................

 using System; 
//.............................................................................
// Class :
//.............................................................................

 public class k
 {
//.............................................................................
// private attributs:
//.............................................................................

// private input variables :

// No inputs ...


// get & set methods for inputs from the FSM inputs :



// private output variables :
private bool z;



// private registers variables :



//.............................................................................
//The constructor :
//.............................................................................

public k()
{

  Reset_Automaton();

}

//.............................................................................
//The methods :
//.............................................................................

// get & set methods for outputs from the FSM inputs :

 public bool GS_z
 {

   get {
   return z;

      }

   set {
     if (value !=  z){
       z = value;

      }
    }
  }



// Initialisation of the automaton:

 private void Reset_Automaton()
 {

  Reset_Inputs();
  Reset_Outputs();
  Reset_Registers();

 }

// Initialisation methods of the automaton boolean inputs:

 private void Reset_Inputs()
 {

 }

// Initialisation methods of the automaton boolean outputs:

 private void Reset_Outputs()
 {

   z = false;

 }

// Initialisation methods of the automaton boolean registers:

 private void Reset_Registers()
 {

 }

// FSM Transition methods:

public void Automaton()
 {

  React();
  Next();
  Reset_Inputs();

 }

// Next state method computing:

private void  React()
 {

  bool[] k_def_node = new bool[2];
  bool k_z = false;
// internal definitions 
  k_def_node[1]= !false;
  k_z= k_def_node[1];
  z = k_z;

 }

// Changing method X=Xnext

private void Next()
 {

 }

}
)txt");
}

TEST(AutomatonArduino, ConstantSketch) {
  const auto a = constant();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->INO_put_grafcet(os, 0, "k", {"ring"}); }),
            R"txt(extern void my_setup(void);
extern void my_before(void);
extern void my_after(void);
extern void z_true(void);
extern void z_false(void);

void setup()
{
  my_setup();
}

void loop()
{
  int k_def_node[2];

  /* user before() function call */
  my_before();

  /* inputs reading */

  /* internal definitions */
   k_def_node[1]= !0;
  if(k_def_node[1])
  {
     z_true();
  }
  else
  {
     z_false();
  }


  /* user after() function call */
  my_after();
}

)txt");
}

TEST(AutomatonVhdl, ConstantEntity) {
  const auto a = constant();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->VHDL_put(os, 0, "k"); }),
            R"txt(-- VHDL generation from k

entity k is
  port( reset, clk: in bit;
       z: out bit);
end k;

architecture k_a of k is
TYPE array_k_node IS ARRAY (3 downto 0) OF bit ;
signal k_node : array_k_node;

begin
-- state and output computation
process (reset,clk)
begin
  if (reset = '0') then 
    z <= '0';
  elsif ( clk'event and clk='1') then 
  elsif ( clk'event and clk='0') then 
      z <= k_node(1);
   end if;
end process;

-- actualisation
      k_node(1) <= '1';
      -- final output evaluation of z in process
end k_a;

)txt");
}

TEST(AutomatonSystemc, ConstantModule) {
  const auto a = constant();
  const two_texts c =
      texts_of([&](std::ostream& src, std::ostream& hdr) { a->SYSTEMC_put(src, hdr, 1, "k"); });
  EXPECT_EQ(c.source, R"txt(#include <systemc.h>
#include "k.h"

// Processes
void k::k_thread()
{
  // state and output computation
  if (reset == !false){
    z = false;

  }
  else if ( clk.posedge()){ 
    bool z;
 //internal definitions
    z = 1;

    this->z = z;
  }
};
)txt");
  EXPECT_EQ(c.header, R"txt(#ifndef k_H
#define k_H

#include <systemc.h>

SC_MODULE(k)
{
    // Port Declaration
    sc_in<bool> reset;
    sc_in<bool> clk;
    sc_out<bool> z;

   // Data Members

    // Constructor
    SC_CTOR(k)
    {
      SC_METHOD(k_thread);
      sensitive(reset);
      sensitive << clk.pos();
    }

    // Processes
    void k_thread();
};

#endif
)txt");
}

TEST(AutomatonEsterel, ConstantModule) {
  const auto a = constant();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->ESTEREL_put(os, 1, "k"); }),
            R"txt(module k:

output z;


  loop
    [
  present [tick] then
    emit z
  end present

    ]
  each tick

end module

)txt");
}

TEST(AutomatonLustre, ConstantNode) {
  const auto a = constant();
  mox_test::stream_capture errors(std::cerr), said(std::cout);
  EXPECT_EQ(text_of([&](std::ostream& os) { a->LUSTRE_put(os, 1, "k"); }),
            R"txt(node k(useless : bool)
     returns (z: bool);


let

  /* internal definitions */
z = true;

tel

)txt");
  const std::string count = "nb_var locale detecte: 0\n";
  EXPECT_EQ(errors.text(), count);
  EXPECT_EQ(said.text(), count);
}

TEST(AutomatonQx, ConstantMachine) {
  const auto a = constant();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->QX_put(os, 1, "k"); }),
            R"txt(module k:
Output: z;


Mealy Machine

z = 1;

end

)txt");
}

TEST(AutomatonLatex, ConstantDocument) {
  const auto a = constant();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->LATEX_put(os, 1, "k"); }),
            R"txt(\documentclass[11pt,a4paper]{article}
\usepackage[francais]{babel}
\usepackage{epsfig}
\usepackage{float}
\usepackage{amsmath}
\usepackage{amssymb}
\usepackage{times}
\setlength{\textheight}{23.5cm}
\setlength{\hoffset}{-2cm}
\setlength{\oddsidemargin}{1cm}
\setlength{\voffset}{-1cm}
\setlength{\textwidth}{17cm}

\pagestyle{empty}

\begin{document}
{\bf \noindent Universit\'e de Karvelle}\
\vspace{1cm}
\begin{center}
{\huge module: k}
\end{center}

\section{Sortie(s) bool\'eenne(s):} 
\begin{itemize}
\item $z$
\end{itemize}

\section{Registre(s):}

\section{\'Equation(s):}
\begin{itemize}
\item $z = 1$
\end{itemize}

\end{document}

)txt");
}

TEST(AutomatonDoc, ConstantDocumentation) {
  const auto a = constant();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->DOC_put(os, 1, "k"); }),
            R"txt(module: k

Aucune Entree ...

Sortie(s) booleenne(s): z

Registre(s):

Equation(s):
z = 1;

fin de la documentation ...

)txt");
}

TEST(AutomatonTextForm, EachLatchIsNamedByItsOwnNextState) {
  // nx has no equation: the first equation of the forest is the output's.
  const auto a = writers_test::load_text(
      ".model u\n.inputs a\n.outputs y\n.latch nx x 1\n.latch ny2 x2 0\n"
      ".names a y\n1 1\n.names x ny2\n0 1\n.end\n");
  const std::string text = text_of([&](std::ostream& os) { os << *a; });
  EXPECT_NE(text.find("initial \nnx' = 1\nny2' = 0\n\n"), std::string::npos) << text;
}

TEST(AutomatonTextForm, SumsOfProductsSpellNegationTwoWays) {
  const auto a = writers_test::door();
  const bdd busy = a->bdd_ident_associe("busy");
  bddpp_manager* m = a->manager_associe();
  EXPECT_EQ(text_of([&](std::ostream& os) { a->putbdd(m->Bdd_not(busy), os, 2); }), "not busy");
  EXPECT_EQ(a->bddtoString(m->Bdd_not(busy), 2), " not busy");
  EXPECT_EQ(a->bddtoString(m->Bdd_zero(), 2), "0");
  EXPECT_EQ(text_of([&](std::ostream& os) { a->putbdd(m->Bdd_one(), os, 2); }), "1");
}

TEST(AutomatonBlif, RestrictedToAMask) {
  const auto a = writers_test::door();
  std::vector<int> mask(static_cast<size_t>(a->wood_associee()->Nb_bdd_vars()), 0);
  for (const char* kept : {"busy", "n_busy", "stop", "t"})
    mask[static_cast<size_t>(a->ident_associe(std::string(kept)))] = 1;
  EXPECT_EQ(text_of([&](std::ostream& os) { a->BLIF_restrict_put(os, 0, "part", mask); }),
            R"txt(.model part
.inputs stop
.outputs lamp_on ring
.latch n_busy busy 0



.names stop node_7
1 1

.names go node_6
1 1

.names busy node_7 node_6 node_13
11- 1
0-0 1

.names node_13 t
0 1

.names t n_busy
1 1



.end

)txt");
  // A mask that keeps no input still writes the keyword.
  std::fill(mask.begin(), mask.end(), 0);
  EXPECT_EQ(
      text_of([&](std::ostream& os) { a->BLIF_restrict_put(os, 0, "none", mask); }).substr(0, 20),
      ".model none\n.inputs\n");
}

// Reads what BLIF_put wrote and runs both automata over the same inputs.
void expect_round_trip(b_automaton& a, int ticks) {
  std::ostringstream blif;
  a.BLIF_put(blif, 0, "again");
  const auto again = writers_test::load_text(blif.str());
  ASSERT_TRUE(again);
  ASSERT_EQ(again->nb_state_vars(), a.nb_state_vars());
  ASSERT_EQ(again->inputs_list(), a.inputs_list());
  ASSERT_EQ(again->outputs_list(), a.outputs_list());
  const auto inputs = writers_test::random_inputs(a, ticks, 5);
  EXPECT_EQ(writers_test::expected_run(*again, inputs), writers_test::expected_run(a, inputs));
}

TEST(AutomatonBlif, WrittenAndReadAgainTicksAlike) {
  for (const char* name : {"counter2.blif", "machine.blif", "shift_chain.blif", "s27.blif"}) {
    SCOPED_TRACE(name);
    expect_round_trip(*writers_test::load_file(blif_test::data_path(name)), 300);
  }
  expect_round_trip(*writers_test::door(), 300);
  for (unsigned seed : {4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    expect_round_trip(*writers_test::load_text(writers_test::random_blif(8, 5, 5, 30, seed)), 300);
  }
}

TEST(AutomatonBlif, S38417WrittenAndReadAgainTicksAlike) {
  const auto a = writers_test::load_file(blif_test::data_path("s38417.blif"));
  ASSERT_TRUE(a);
  expect_round_trip(*a, 100);
}

TEST(AutomatonBac, IsNotProvided) {
  const auto a = writers_test::door();
  mox_test::stream_capture errors;
  EXPECT_EQ(text_of([&](std::ostream& os) { a->BAC_put(os, 0, "door"); }), "");
  EXPECT_EQ(errors.text(), "to do !\n");
}

TEST(AutomatonEsterel, WithoutEquationsEveryBlockIsClosed) {
  const auto a = writers_test::load_text(".model b\n.latch nx x 1\n.end\n");
  EXPECT_EQ(text_of([&](std::ostream& os) { a->ESTEREL_put(os, 1, "b"); }),
            R"txt(module b:



signal x, nx in

  [
    emit x;
    run my_pre [signal nx / S,   x / preS]
  ]
  ||

  loop
    [
    nothing

    ]
  each tick

end signal
end module

)txt");
}

}  // namespace
