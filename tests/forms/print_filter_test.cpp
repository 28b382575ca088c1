// The print filter: byte-exact PostScript and PDF, and the structure of
// every PDF it writes (lengths and cross-reference entries in bytes).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "forms/KPW_afficheur_filtre_impression.h"

namespace {

// In the expected outputs each unit of width is 5 points, and a T marks a vertical rule at a
// column's left edge, with the final T closing the last column. This layout therefore puts fields
// at x 45 and 95 and rules at 40, 90 and 190.
const std::string kRuledLayout = "#C T10 T20 T ";

// Every PostScript output starts with these bytes, so tests either compare against them or skip
// kPsHeader.size() bytes to reach the drawn items.
const std::string kPsHeader =
    "%!PS-Adobe-2.0\n"
    "%%Creator: pelorin\n"
    "%%Title: tmp.ps\n"
    "%%Pages: 1\n"
    "%%PageOrder: Ascend\n"
    "%%BoundingBox: 0 0 612 792\n"
    "%%DocumentPaperSizes: a4\n"
    "%%EndComments\n"
    "a4\n"
    "/Times-Roman findfont\n"
    "7 scalefont\n"
    "setfont\n";

// A layout line, then one row whose fields are split at "#", then a "#T" line that draws the rule
// under the block and ends its column rules.
std::vector<std::string> three_lines() {
  return {kRuledLayout, "Name# Value", "#T"};
}

// Takes the filter by reference so that one filter can be printed more than once, as the
// second-output test needs.
std::string postscript_of(KPW_afficheur_filtre_impression& filter) {
  std::ostringstream out;
  filter.imprime_postscript(out);
  return out.str();
}

std::string pdf_of(KPW_afficheur_filtre_impression& filter) {
  std::ostringstream out;
  filter.imprime_pdf(out);
  return out.str();
}

// The filter is built from lines.data() and the line count; the vector is declared first, so it
// outlives the filter.
std::string postscript_of(const std::vector<std::string>& lines) {
  KPW_afficheur_filtre_impression filter(lines.data(), static_cast<int>(lines.size()));
  return postscript_of(filter);
}

std::string pdf_of(const std::vector<std::string>& lines) {
  KPW_afficheur_filtre_impression filter(lines.data(), static_cast<int>(lines.size()));
  return pdf_of(filter);
}

// Drawn items, as each format writes them.
std::string ps_text(int x, int y, const std::string& s) {
  // The string is written exactly as given, so callers pass it already in the filter's written
  // form, such as a doubled backslash.
  return std::to_string(x) + " " + std::to_string(y) + " moveto (" + s + ") show\n";
}
// The space before the line end matches what the filter writes.
std::string ps_line(int x1, int y1, int x2, int y2) {
  return "newpath " + std::to_string(x1) + " " + std::to_string(y1) + " moveto " +
         std::to_string(x2) + " " + std::to_string(y2) + " lineto stroke \n";
}
std::string pdf_text(int x, int y, const std::string& s) {
  return "   BT\n     /F1 7 Tf\n     " + std::to_string(x) + " " + std::to_string(y) + " Td\n(" +
         s + ") Tj\n   ET\n";
}
// The indent is a parameter because the filter indents rule points by four or six spaces, while
// the stroke line always has seven.
std::string pdf_line(const std::string& indent, int x1, int y1, int x2, int y2) {
  return indent + std::to_string(x1) + " " + std::to_string(y1) + " m\n" + indent +
         std::to_string(x2) + " " + std::to_string(y2) + " l\n       S\n";
}

// A whole PDF file of the given page contents, its offsets counted on the
// text built here.
std::string expected_pdf(const std::vector<std::string>& contents) {
  // Objects 1 to 5 are fixed and 6 to 9 are never written. Page p (from 0) is object 10 + 2p, with
  // its content stream at 11 + 2p, so one page gives 12 cross-reference entries and two pages give
  // 14.
  const int pages = static_cast<int>(contents.size());
  std::string file = "%PDF-1.4\n";
  // Offsets stay -1 for the numbers never written (0 and 6 to 9). Their entries are free, and the
  // loop below never reads this vector for them.
  std::vector<long> offsets(static_cast<size_t>(10 + 2 * pages), -1);
  // Records the byte offset before appending, so the entry points at the first byte of "n 0 obj".
  // Each object ends with a blank line.
  auto object = [&](int n, const std::string& body) {
    offsets[static_cast<size_t>(n)] = static_cast<long>(file.size());
    file += std::to_string(n) + " 0 obj\n" + body + "endobj\n\n";
  };
  object(1, "  << /Type /Catalog\n     /Outlines 2 0 R\n     /Pages 3 0 R\n  >>\n");
  object(2, "  << /Type /Outlines\n     /Count 0\n  >>\n");
  // The first kid has no indent and the others have nine spaces, as the filter writes them.
  std::string kids = "10 0 R\n";
  for (int p = 1; p < pages; ++p)
    kids += "         " + std::to_string(10 + 2 * p) + " 0 R\n";
  object(3, "  << /Type /Pages\n     /Kids [\n" + kids + "         ]\n     /Count " +
                std::to_string(pages) + "\n  >>\n");
  object(4, "   [/PDF /Text]\n");
  object(5,
         "  << /Type /Font\n     /Subtype /Type1\n     /Name /F1\n     /BaseFont /Times-Roman\n"
         "     /Encoding /WinAnsiEncoding\n  >>\n");
  for (int p = 0; p < pages; ++p) {
    const int n = 10 + 2 * p;
    object(n,
           "  << /Type /Page\n     /Parent 3 0 R\n     /MediaBox [0 0 612 792]\n"
           "     /Contents " +
               std::to_string(n + 1) +
               " 0 R\n     /Resources << /ProcSet 4 0 R\n"
               "                   /Font << /F1 5 0 R >>\n                >>\n  >>\n");
    const std::string& content = contents[static_cast<size_t>(p)];
    // Length leaves out the content's final line end and is 0 for an empty page. For example, the
    // three-line page's content is 258 bytes, which gives /Length 257.
    const size_t length = content.empty() ? 0 : content.size() - 1;
    object(n + 1,
           "  << /Length " + std::to_string(length) + " >>\nstream\n" + content + "endstream\n");
  }
  // Taken before "xref" is appended, so startxref points at its first byte.
  const size_t xref = file.size();
  const int size = 10 + 2 * pages;
  file += "xref\n0 " + std::to_string(size) + "\n";
  char entry[32];
  for (int n = 0; n < size; ++n) {
    // Entry 0 heads the free list at 6, each of 6, 7 and 8 points to the next, and 9 ends the list
    // at 0. Every entry is 20 bytes, counting the space before the line end.
    if (n == 0) {
      file += "0000000006 65535 f \n";
    } else if (n >= 6 && n <= 9) {
      std::snprintf(entry, sizeof entry, "%010d 00000 f \n", n == 9 ? 0 : n + 1);
      file += entry;
    } else {
      // The first in-use object starts at 9, the size of "%PDF-1.4\n".
      std::snprintf(entry, sizeof entry, "%010ld 00000 n \n", offsets[static_cast<size_t>(n)]);
      file += entry;
    }
  }
  file += "\ntrailer\n  << /Size " + std::to_string(size) +
          "\n     /Root 1 0 R\n  >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return file;
}

// Checks a PDF as a reader walks it: startxref points at "xref", each
// cross-reference entry is 20 bytes and each entry in use points at the
// first byte of its object, and each stream's Length is its byte count
// less the last line end.
void check_pdf_structure(const std::string& pdf) {
  // The last startxref in the file is the one a reader follows.
  const size_t startxref = pdf.rfind("startxref\n");
  ASSERT_NE(startxref, std::string::npos);
  // "startxref\n" is 10 bytes, and stoul stops at the line end, so only the offset digits are
  // read.
  const size_t xref = std::stoul(pdf.substr(startxref + 10));
  ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0);
  // The byte before "xref" must be a line end, the last object's blank line.
  ASSERT_EQ(pdf[xref - 1], '\n');
  size_t at = xref + 5;
  // A single subsection starting at object 0 is expected; its entry count follows the space.
  ASSERT_EQ(pdf.compare(at, 2, "0 "), 0);
  const size_t end_of_head = pdf.find('\n', at);
  const int size = std::stoi(pdf.substr(at + 2, end_of_head - at - 2));
  at = end_of_head + 1;
  for (int n = 0; n < size; ++n, at += 20) {
    const std::string entry = pdf.substr(at, 20);
    ASSERT_EQ(entry.size(), 20u);
    // Bytes 10 and 16 separate offset, generation and type, and bytes 18 and 19 are the space and
    // line end that make the entry 20 bytes. Byte 17 is 'n' or 'f'.
    EXPECT_EQ(entry.substr(10, 1) + entry.substr(16, 1) + entry.substr(18, 2), "   \n") << n;
    // Free entries hold list links rather than offsets, so only in-use ones are followed.
    if (entry[17] != 'n') continue;
    const size_t offset = std::stoul(entry.substr(0, 10));
    const std::string head = std::to_string(n) + " 0 obj\n";
    EXPECT_EQ(pdf.compare(offset, head.size(), head), 0) << "object " << n;
    EXPECT_EQ(pdf[offset - 1], '\n') << "object " << n;
  }
  // A blank line and the trailer right after the last entry show that the declared count matched
  // the entries.
  EXPECT_EQ(pdf.compare(at, 9, "\ntrailer\n"), 0);
  for (size_t s = pdf.find(">>\nstream\n"); s != std::string::npos;
       s = pdf.find(">>\nstream\n", s + 1)) {
    // Searches back from the stream keyword to the Length of the same dictionary.
    const size_t length_at = pdf.rfind("/Length ", s);
    const size_t length = std::stoul(pdf.substr(length_at + 8));
    // ">>\nstream\n" is 10 bytes, so the content starts right after it.
    const size_t content = s + 10;
    const size_t end = pdf.find("endstream\n", content);
    ASSERT_NE(end, std::string::npos);
    const size_t bytes = end - content;
    // Same rule as expected_pdf: the last byte, a line end, is not counted, and an empty stream
    // has Length 0.
    EXPECT_EQ(length, bytes == 0 ? 0 : bytes - 1);
  }
}

// In PostScript the first row's baseline is 790 and each row takes 10 points. The "#T" row at 780
// draws the horizontal rule, with the column rules running up to 800.
TEST(PrintFilter, TheThreeLineDocumentAsPostScript) {
  EXPECT_EQ(postscript_of(three_lines()), kPsHeader +
                                              "45 790 moveto (Name) show\n"
                                              "95 790 moveto (Value) show\n"
                                              "newpath 40 780 moveto 190 780 lineto stroke \n"
                                              "newpath 40 780 moveto 40 800 lineto stroke \n"
                                              "newpath 90 780 moveto 90 800 lineto stroke \n"
                                              "newpath 190 780 moveto 190 800 lineto stroke \n"
                                              "showpage\n");
}

// The PDF draws everything 20 points lower than the PostScript: text at 770 and rules from 760 to
// 780.
TEST(PrintFilter, TheThreeLineDocumentAsPdf) {
  const std::string content =
      "   BT\n     /F1 7 Tf\n     45 770 Td\n(Name) Tj\n   ET\n"
      "   BT\n     /F1 7 Tf\n     95 770 Td\n(Value) Tj\n   ET\n"
      "    40 760 m\n    190 760 l\n       S\n"
      "      40 760 m\n      40 780 l\n       S\n"
      "      90 760 m\n      90 780 l\n       S\n"
      "      190 760 m\n      190 780 l\n       S\n";
  const std::string expected =
      "%PDF-1.4\n"
      "1 0 obj\n  << /Type /Catalog\n     /Outlines 2 0 R\n     /Pages 3 0 R\n  >>\nendobj\n\n"
      "2 0 obj\n  << /Type /Outlines\n     /Count 0\n  >>\nendobj\n\n"
      "3 0 obj\n  << /Type /Pages\n     /Kids [\n10 0 R\n         ]\n     /Count 1\n  >>\n"
      "endobj\n\n"
      "4 0 obj\n   [/PDF /Text]\nendobj\n\n"
      "5 0 obj\n  << /Type /Font\n     /Subtype /Type1\n     /Name /F1\n"
      "     /BaseFont /Times-Roman\n     /Encoding /WinAnsiEncoding\n  >>\nendobj\n\n"
      "10 0 obj\n  << /Type /Page\n     /Parent 3 0 R\n     /MediaBox [0 0 612 792]\n"
      "     /Contents 11 0 R\n     /Resources << /ProcSet 4 0 R\n"
      "                   /Font << /F1 5 0 R >>\n                >>\n  >>\nendobj\n\n"
      "11 0 obj\n  << /Length 257 >>\nstream\n" +
      content +
      "endstream\nendobj\n\n"
      "xref\n0 12\n"
      "0000000006 65535 f \n"
      "0000000009 00000 n \n"
      "0000000089 00000 n \n"
      "0000000145 00000 n \n"
      "0000000229 00000 n \n"
      "0000000261 00000 n \n"
      "0000000007 00000 f \n"
      "0000000008 00000 f \n"
      "0000000009 00000 f \n"
      "0000000000 00000 f \n"
      "0000000395 00000 n \n"
      "0000000598 00000 n \n"
      "\ntrailer\n  << /Size 12\n     /Root 1 0 R\n  >>\nstartxref\n910\n%%EOF\n";
  const std::string pdf = pdf_of(three_lines());
  EXPECT_EQ(pdf, expected);
  // Checks expected_pdf against the literal file, so other tests can rely on it for their offsets.
  EXPECT_EQ(expected_pdf({content}), expected);
  check_pdf_structure(pdf);
}

// A ruled table that fills page 1 with 76 rows and a rule; page 2 opens with
// a layout line of its own and holds one row.
std::vector<std::string> two_pages() {
  std::vector<std::string> lines = {kRuledLayout};
  for (int i = 1; i <= 76; ++i)
    lines.push_back("row " + std::to_string(i) + "# " + std::to_string(i));
  lines.push_back("#T");
  lines.push_back("#C 8 T12 ");
  lines.push_back("Total# 42");
  return lines;
}

TEST(PrintFilter, TwoPagesAsPostScript) {
  std::string expected = kPsHeader;
  for (int i = 1; i <= 76; ++i) {
    // Rows 1 to 76 run from 790 down to 40 and "#T" takes the 77th slot at 30, which fills page 1.
    // The layout line itself takes no slot.
    expected += ps_text(45, 800 - 10 * i, "row " + std::to_string(i));
    expected += ps_text(95, 800 - 10 * i, std::to_string(i));
  }
  expected += ps_line(40, 30, 190, 30);
  for (int x : {40, 90, 190})
    expected += ps_line(x, 30, x, 800);
  // A new page repeats the font setup after its "%%page" line.
  expected += "showpage\n%%page : 1 1\na4\n/Times-Roman findfont\n7 scalefont\nsetfont\n";
  // The layout line ends an empty block: its rules have no length.
  for (int x : {40, 90, 190})
    expected += ps_line(x, 800, x, 800);
  // The second column starts at 40 + 8 × 5 = 80, so its field is at 85. The rule at 80, from the
  // T, is the only one, and it runs from 790 to 800 because no "#T" ends the block.
  expected += ps_text(45, 790, "Total") + ps_text(85, 790, "42");
  expected += ps_line(80, 790, 80, 800) + "showpage\n";
  EXPECT_EQ(postscript_of(two_pages()), expected);
}

TEST(PrintFilter, TwoPagesAsPdf) {
  std::string first;
  for (int i = 1; i <= 76; ++i) {
    // The same rows sit 20 points lower than in PostScript: 770 down to 20, with the rule at 10.
    first += pdf_text(45, 780 - 10 * i, "row " + std::to_string(i));
    first += pdf_text(95, 780 - 10 * i, std::to_string(i));
  }
  first += pdf_line("    ", 40, 10, 190, 10);
  for (int x : {40, 90, 190})
    first += pdf_line("    ", x, 10, x, 780);
  std::string second;
  for (int x : {40, 90, 190})
    second += pdf_line("    ", x, 780, x, 780);
  second += pdf_text(45, 770, "Total") + pdf_text(85, 770, "42");
  second += pdf_line("      ", 80, 770, 80, 780);
  const std::string pdf = pdf_of(two_pages());
  EXPECT_EQ(pdf, expected_pdf({first, second}));
  check_pdf_structure(pdf);
  // Page 2 is object 12; it adds a kid and two cross-reference entries.
  EXPECT_NE(pdf.find("     /Kids [\n10 0 R\n         12 0 R\n         ]\n     /Count 2\n"),
            std::string::npos);
  EXPECT_NE(pdf.find("xref\n0 14\n"), std::string::npos);
}

TEST(PrintFilter, AnEmptyDocument) {
  // Even with no lines there is one page: PostScript gets a bare showpage and the PDF an empty
  // content stream.
  EXPECT_EQ(postscript_of(std::vector<std::string>{}), kPsHeader + "showpage\n");
  const std::string pdf = pdf_of(std::vector<std::string>{});
  EXPECT_EQ(pdf, expected_pdf({""}));
  EXPECT_NE(pdf.find("11 0 obj\n  << /Length 0 >>\nstream\nendstream\n"), std::string::npos);
  check_pdf_structure(pdf);
}

// Page 1 holds 77 rows (790 down to 30), so the 78th line alone starts page 2 at 790.
TEST(PrintFilter, SeventyEightLinesMakeTwoPages) {
  std::vector<std::string> lines;
  for (int i = 0; i < 78; ++i)
    lines.push_back("x");
  const std::string ps = postscript_of(lines);
  EXPECT_NE(ps.find("showpage\n%%page : 1 1\n"), std::string::npos);
  // Only one page break is written.
  EXPECT_EQ(ps.find("%%page : 2"), std::string::npos);
  // No layout: every field is cut to nothing.
  EXPECT_NE(ps.find("setfont\n45 790 moveto () show\nshowpage\n"), std::string::npos);
  // The second page makes object 13 its content stream and sets the size to 14.
  const std::string pdf = pdf_of(lines);
  check_pdf_structure(pdf);
  EXPECT_NE(pdf.find("/Count 2\n"), std::string::npos);
  EXPECT_NE(pdf.find("13 0 obj\n"), std::string::npos);
  EXPECT_NE(pdf.find("/Size 14\n"), std::string::npos);
}

// The PostScript lines written for `line` after the layout `layout`.
std::string fields_in_print(const std::string& layout, const std::string& line) {
  // The layout is prefixed with "#C ", so it takes no row and the line prints at 790.
  const std::vector<std::string> lines = {"#C " + layout, line};
  const std::string ps = postscript_of(lines);
  // The 9 bytes cut from the end are "showpage\n".
  return ps.substr(kPsHeader.size(), ps.size() - kPsHeader.size() - 9);
}

TEST(PrintFilter, FieldsInPrint) {
  // A field is cut to its column width by raw characters before brackets are dropped. So "a(b)c"
  // in width 3 keeps "a(b" and prints "ab", and ") show (evil" in width 9 keeps ") show (e". The
  // character after each "#" is skipped.
  const struct {
    const char* layout;
    const char* line;
    std::string printed;
  } cases[] = {
      {"5 ", "a(b)c", ps_text(45, 790, "abc")},
      {"3 ", "a(b)c", ps_text(45, 790, "ab")},
      {"5 ", " ", ""},
      {"5 ", "  ", ps_text(45, 790, "  ")},
      {"4 4 ", "x#", ps_text(45, 790, "x") + ps_text(65, 790, "")},
      {"4 4 ", "ab# cd", ps_text(45, 790, "ab") + ps_text(65, 790, "cd")},
      {"6 4 ", "#", ps_text(45, 790, "") + ps_text(75, 790, "")},
      {"4 4 ", "ab#Xcd#", ps_text(45, 790, "ab") + ps_text(65, 790, "cd") + ps_text(85, 790, "")},
      // A backslash is written doubled and counts once towards the width.
      {"3 9 ", "a\\bc# x\\", ps_text(45, 790, "a\\\\b") + ps_text(60, 790, "x\\\\")},
      {"9 ", ") show (evil", ps_text(45, 790, " show e")},
      // Past the 15th field, nothing is printed.
      {"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 ", "a# b# c# d# e# f# g# h# i# j# k# l# m# n# o# p# q",
       [] {
         // With sixteen one-unit columns, fields a to o go 5 points apart from 45, and p and q are
         // not printed.
         std::string s;
         for (int k = 0; k < 15; ++k)
           s += ps_text(45 + 5 * k, 790, std::string(1, static_cast<char>('a' + k)));
         return s;
       }()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fields_in_print(c.layout, c.line), c.printed) << c.layout << " | " << c.line;
}

TEST(PrintFilter, APageLayoutLineRestartsAtTheTopOfThePage) {
  // The row after the "#P" line is drawn at 800 on the same page, rather than continuing at 770.
  const std::vector<std::string> lines = {"#C 4 ", "a", "b", "#P 4 ", "c"};
  EXPECT_EQ(postscript_of(lines), kPsHeader + ps_text(45, 790, "a") + ps_text(45, 780, "b") +
                                      ps_text(45, 800, "c") + "showpage\n");
}

TEST(PrintFilter, ASecondOutputStartsWithTheLayoutLeftByTheFirst) {
  const std::vector<std::string> lines = {"Name# Value", kRuledLayout, "Name# Value"};
  // One filter printed twice keeps its state between outputs.
  KPW_afficheur_filtre_impression filter(lines.data(), 3);
  const std::string first = postscript_of(filter);
  // No layout yet: the first line's fields are in columns of width 0.
  EXPECT_EQ(first, kPsHeader + ps_text(45, 790, "") + ps_text(45, 790, "") +
                       ps_text(45, 780, "Name") + ps_text(95, 780, "Value") +
                       ps_line(40, 780, 40, 790) + ps_line(90, 780, 90, 790) +
                       ps_line(190, 780, 190, 790) + "showpage\n");
  // The second output begins with the layout the first output ended with.
  const std::string second = postscript_of(filter);
  const std::string start = ps_text(45, 790, "Name") + ps_text(95, 790, "Value");
  EXPECT_EQ(second.substr(kPsHeader.size(), start.size()), start);
  // The layout line then draws the rules of the first line's block.
  const std::string rules =
      ps_line(40, 790, 40, 800) + ps_line(90, 790, 90, 800) + ps_line(190, 790, 190, 800);
  EXPECT_EQ(second.substr(kPsHeader.size() + start.size(), rules.size()), rules);
  // Later PDF outputs from the same filter must still pass the structure checks.
  check_pdf_structure(pdf_of(filter));
  check_pdf_structure(pdf_of(filter));
}

}  // namespace
