// The page markup: line types, column layouts, pagination, and the screen
// and plain-text filters.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "forms/KPW_afficheur_filtre_affichage.h"
#include "forms/KPW_afficheur_filtre_texte.h"
#include "forms/page_markup.h"

namespace {

const std::string kRuledLayout = "#C T10 T20 T ";
const std::string kPrefix = "@f@S12 ";
const std::string kScreenRule(122, '-');
const std::string kTextRule(55, '-');

std::vector<std::string> three_lines() {
  return {kRuledLayout, "Name# Value", "#T"};
}

std::vector<std::string> text_lines(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i)
    lines.push_back("line " + std::to_string(i));
  return lines;
}

TEST(PageMarkup, LineTypes) {
  const struct {
    const char* line;
    int type;
  } cases[] = {
      {"", kTextLine},
      {"#", kTextLine},
      {"T", kTextLine},
      {"plain#text", kTextLine},
      {"#T", kRuleLine},
      {"#T more", kRuleLine},
      {"#C 10 ", kBlockLayoutLine},
      {"#P 10 ", kPageLayoutLine},
      {"#c 10 ", kTextLine},
      {"#t", kTextLine},
      {"#p", kTextLine},
      {"##T", kTextLine},
      {" #T", kTextLine},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(page_line_type(c.line), c.type) << '"' << c.line << '"';
    EXPECT_EQ(is_counted_line(c.line), c.type == kTextLine || c.type == kRuleLine) << c.line;
  }
  const KPW_afficheur_filtre_texte text(nullptr, 0);
  EXPECT_EQ(text.typeligne("#P"), kPageLayoutLine);
}

TEST(PageMarkup, ColumnLayouts) {
  const struct {
    std::string line;
    std::vector<int> widths;  // the first columns; the others are 0
    std::vector<int> ruled;   // indexes of the ruled columns
  } cases[] = {
      {kRuledLayout, {10, 20}, {0, 1, 2}},
      {"#C 10 20", {10}, {}},  // a width without a blank after it is not stored
      {"#C 10 20 ", {10, 20}, {}},
      {"#P   7  T3x9 ", {7, 39}, {1}},  // other characters are skipped
      {"#C 0 5 ", {5}, {}},             // a width 0 stores nothing
      {"#C 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 T ",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
       {}},  // past the 15th column, widths and marks are ignored
      {"#C 99999999999999999999 ", {kMaxColumnWidth}, {}},
  };
  for (const auto& c : cases) {
    int widths[kMaxColumns];
    char ruled[kMaxColumns];
    std::fill(widths, widths + kMaxColumns, -1);
    std::fill(ruled, ruled + kMaxColumns, 9);
    read_column_layout(c.line, widths, ruled);
    for (int i = 0; i < kMaxColumns; ++i) {
      const int width = i < static_cast<int>(c.widths.size()) ? c.widths[i] : 0;
      EXPECT_EQ(widths[i], width) << c.line << " column " << i;
      const bool is_ruled = std::find(c.ruled.begin(), c.ruled.end(), i) != c.ruled.end();
      EXPECT_EQ(ruled[i], is_ruled ? 1 : 0) << c.line << " column " << i;
    }
  }
}

TEST(PageMarkup, PagesHoldSeventySevenCountedLines) {
  EXPECT_EQ(page_starts(nullptr, 0), std::vector<int>{0});
  std::vector<std::string> lines = text_lines(77);
  EXPECT_EQ(page_starts(lines.data(), 77), std::vector<int>{0});
  lines.push_back("the 78th");
  EXPECT_EQ(page_starts(lines.data(), 78), (std::vector<int>{0, 77}));
  // Layout lines take no room; those after a full page open the next one.
  lines = text_lines(77);
  lines.insert(lines.begin() + 5, "#C 10 ");
  lines.push_back("#P 10 ");
  lines.push_back("#T");
  EXPECT_EQ(page_starts(lines.data(), static_cast<int>(lines.size())), (std::vector<int>{0, 78}));
  // 77 * 3 counted lines: three full pages, no empty fourth.
  lines = text_lines(231);
  EXPECT_EQ(page_starts(lines.data(), 231), (std::vector<int>{0, 77, 154}));
}

TEST(ScreenFilter, TheThreeLineDocument) {
  const std::vector<std::string> lines = three_lines();
  KPW_afficheur_filtre_affichage screen(lines.data(), 3);
  const std::string expected = "\n" + kPrefix + "Name      " + " Value\n" + kScreenRule + "\n";
  EXPECT_EQ(screen.visu_page(0), expected);
  EXPECT_EQ(screen.mon_page_text(), expected);
  EXPECT_EQ(screen.nb_pages(), 0);
  EXPECT_EQ(screen.visu_page(1), "");
  EXPECT_EQ(screen.visu_page(-1), "");
  EXPECT_EQ(screen.mon_page_text(), "");
}

TEST(ScreenFilter, LinesAndFields) {
  const struct {
    const char* layout;  // parsed first
    std::string line;
    std::string shown;
  } cases[] = {
      {"#C 4 4 ", "ab# cd", kPrefix + "ab  " + " cd"},
      {"#C 3 ", "#", kPrefix + "   "},
      {"#C 3 2 ", "abcdef#ghijk", kPrefix + "abc" + "gh"},
      {"#C 5 5 ", "x#", kPrefix + "x    "},
      {"#C 2 2 ", "a#b#c#d", kPrefix + "a " + "b "},  // no third column: nothing
      {"#C 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 ", "a#b#c#d#e#f#g#h#i#j#k#l#m#n#o#p#q",
       kPrefix + "abcdefghijklmno"},  // past the 15th field, nothing
      {"#C 4 ", "#T", kScreenRule},
      {"#C 4 ", "#C 9 ", ""},
      {"#C 4 ", "", kPrefix},
  };
  for (const auto& c : cases) {
    KPW_afficheur_filtre_affichage screen(nullptr, 0);
    EXPECT_EQ(screen.visu_ligne(c.layout), "");
    EXPECT_EQ(screen.visu_ligne(c.line), c.shown) << c.layout << " | " << c.line;
  }
  // Before any layout every column is 0 wide.
  KPW_afficheur_filtre_affichage fresh(nullptr, 0);
  EXPECT_EQ(fresh.visu_ligne("Name# Value"), kPrefix);
}

TEST(ScreenFilter, PagesAndTheLayoutParsedLast) {
  std::vector<std::string> lines = {"#C 6 "};
  for (int i = 0; i < 76; ++i)
    lines.push_back("row" + std::to_string(i) + "#");
  lines.push_back("#T");
  lines.push_back("#C 2 ");
  lines.push_back("wide#");
  KPW_afficheur_filtre_affichage screen(lines.data(), static_cast<int>(lines.size()));
  EXPECT_EQ(screen.nb_pages(), 1);
  // The second page opens with its layout line: an empty line, then the
  // text line in that layout.
  EXPECT_EQ(screen.visu_page(1), "\n" + kPrefix + "wi\n");
  // Page 0, shown after page 1, parses its own layout again.
  const std::string first = screen.visu_page(0);
  EXPECT_EQ(first.substr(0, 1 + kPrefix.size() + 7), "\n" + kPrefix + "row0  \n");
  // Shown after page 0, page 1 keeps its own layout.
  EXPECT_EQ(screen.visu_page(1), "\n" + kPrefix + "wi\n");

  // A page without a layout line of its own shows the layout parsed last.
  std::vector<std::string> plain = text_lines(78);
  plain[0] = "#C 3 ";
  plain.insert(plain.begin() + 1, "x#");
  KPW_afficheur_filtre_affichage other(plain.data(), static_cast<int>(plain.size()));
  ASSERT_EQ(other.nb_pages(), 1);
  EXPECT_EQ(other.visu_page(1), kPrefix + "\n");  // no layout parsed yet
  other.visu_page(0);
  EXPECT_EQ(other.visu_page(1), kPrefix + "lin\n");
  EXPECT_EQ(other.visu_ligne("#C 1 "), "");
  EXPECT_EQ(other.visu_page(1), kPrefix + "l\n");
}

TEST(ScreenFilter, AnEmptyDocumentHasOneEmptyPage) {
  KPW_afficheur_filtre_affichage screen(nullptr, 0);
  EXPECT_EQ(screen.nb_pages(), 0);
  EXPECT_EQ(screen.visu_page(0), "");
}

TEST(TextFilter, LinesUnchangedAndMarkersAsDashes) {
  const std::vector<std::string> lines = {kRuledLayout, "Name# Value", "#T", "#P 3 ", "#",
                                          "",           "#c x"};
  const KPW_afficheur_filtre_texte text(lines.data(), static_cast<int>(lines.size()));
  std::ostringstream out;
  text.imprime(out);
  EXPECT_EQ(out.str(),
            kTextRule + "\nName# Value\n" + kTextRule + "\n" + kTextRule + "\n#\n\n#c x\n");
  std::ostringstream three;
  const std::vector<std::string> doc = three_lines();
  KPW_afficheur_filtre_texte(doc.data(), 3).imprime(three);
  EXPECT_EQ(three.str(), kTextRule + "\nName# Value\n" + kTextRule + "\n");
}

}  // namespace
