// The page viewer's print filter: a marked-up document as PostScript or as
// PDF 1.4, on 612 x 792 point pages in Times-Roman at 7 points, ten points a
// line, 77 counted lines a page, with the rules of ruled columns and rule
// lines drawn.
//
// In the strings of both formats '(' and ')' are left out of a field (they
// still count towards its width) and a backslash is written doubled, so
// that no field can break the file.
#ifndef MOX_FORMS_KPW_AFFICHEUR_FILTRE_IMPRESSION_H
#define MOX_FORMS_KPW_AFFICHEUR_FILTRE_IMPRESSION_H

#include <ios>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/page_markup.h"

class KPW_afficheur_filtre_impression {
 public:
  // Reads the line_count lines of `lines`, which the caller keeps alive and
  // unchanged while the filter is used. No column has a width yet; the
  // layout then changes only at layout lines, also from one output to the
  // next.
  KPW_afficheur_filtre_impression(const std::string* lines, int line_count);

  int typeligne(const std::string& line) const { return page_line_type(line); }

  // The whole document as PostScript.
  void imprime_postscript(std::ostream& out);
  // The whole document as PDF; byte offsets are those of the stream's
  // positions (tellp), which start at 0 for a new file.
  void imprime_pdf(std::ostream& out);

  // The steps of imprime_postscript: the header, one call per line, a page
  // break before the line that opens page n + 1 (n counts the breaks, from
  // 1), the end.
  void begin_postscript(std::ostream& out);
  void postscript(std::ostream& out, const std::string& line);
  void next_page_postscript(std::ostream& out, int n);
  void end_postscript(std::ostream& out);

  // The steps of imprime_pdf, in the same order; a page's content is kept
  // until the page is complete and written at the next break or the end.
  void begin_pdf(std::ostream& out);
  void pdf(std::ostream& out, const std::string& line);
  void next_page_pdf(std::ostream& out, int n);
  void end_pdf(std::ostream& out);

 private:
  enum class format { postscript, pdf };

  // The steps of one output format.
  struct steps {
    void (KPW_afficheur_filtre_impression::*begin)(std::ostream&);
    void (KPW_afficheur_filtre_impression::*line)(std::ostream&, const std::string&);
    void (KPW_afficheur_filtre_impression::*next_page)(std::ostream&, int);
    void (KPW_afficheur_filtre_impression::*end)(std::ostream&);
  };
  // Every line through the steps, with a page break before each line that
  // opens a page.
  void print_document(std::ostream& out, const steps& format);

  // One line of the document in the given format, written to sink.
  void print_line(std::ostream& sink, format f, const std::string& line);
  void print_fields(std::ostream& sink, format f, const std::string& line);
  // The vertical rules of the block that ends, each coordinate line of a
  // PDF rule indented by `indent`.
  void block_rules(std::ostream& sink, format f, const char* indent);
  int top(format f) const { return f == format::postscript ? ps_top : pdf_top; }

  // PDF objects: records where object `number` starts.
  void mark_object(std::ostream& out, int number);
  void write_page_object(std::ostream& out);
  void write_contents_object(std::ostream& out);
  void write_xref_and_trailer(std::ostream& out);

  const std::string* lines;
  int line_count;
  int ps_top = 800;
  int pdf_top = 780;
  int pdf_page = 0;
  int left_margin = 40;
  int widths[kMaxColumns] = {};
  char ruled[kMaxColumns] = {};
  int cur_slot = 1;
  int block_start = 1;

  // The current PDF page's content lines, and the byte offset of each object
  // written (by object number; -1 for none).
  std::ostringstream page_content;
  std::vector<std::streamoff> object_offsets;
};

#endif
