// The print filter's PDF 1.4 output. Page p (from 0) is object 10 + 2p and
// its contents object 10 + 2p + 1; objects 6 to 9 are unused (free).
#include <cstdio>

#include "forms/KPW_afficheur_filtre_impression.h"

namespace {

// Objects 1 to 5 come before the first page object, and begin_pdf sizes object_offsets to this
// many entries so that each of numbers 0 to 9 has a slot.
constexpr int kFirstPageObject = 10;

// Page 0 is object 10 and page 1 is object 12; each page's contents object is the next number.
int page_object(int page) {
  return kFirstPageObject + 2 * page;
}

// One 20-byte cross-reference entry.
void xref_entry(std::ostream& out, long long offset, int generation, char kind) {
  // The entry is a 10-digit offset, a blank, a 5-digit generation, a blank, the kind, a blank and
  // a newline: 20 bytes. A negative offset, as tellp gives on a failed stream, is written as 0.
  char entry[32];
  std::snprintf(entry, sizeof entry, "%010lld %05d %c \n", offset < 0 ? 0 : offset, generation,
                kind);
  out << entry;
}

}  // namespace

void KPW_afficheur_filtre_impression::imprime_pdf(std::ostream& out) {
  print_document(
      out,
      {&KPW_afficheur_filtre_impression::begin_pdf, &KPW_afficheur_filtre_impression::pdf,
       &KPW_afficheur_filtre_impression::next_page_pdf, &KPW_afficheur_filtre_impression::end_pdf});
}

void KPW_afficheur_filtre_impression::mark_object(std::ostream& out, int number) {
  // Numbers skipped over while growing the table get -1.
  if (static_cast<size_t>(number) >= object_offsets.size())
    object_offsets.resize(static_cast<size_t>(number) + 1, -1);
  object_offsets[static_cast<size_t>(number)] = out.tellp();
}

void KPW_afficheur_filtre_impression::begin_pdf(std::ostream& out) {
  // The Kids list and Count are written before any content, from the page starts known in advance.
  // Later page objects are numbered from pdf_page, which counts the breaks.
  const int pages = static_cast<int>(page_starts(lines, line_count).size());
  // This reset lets the same filter write more than one PDF.
  cur_slot = block_start = 1;
  pdf_page = 0;
  page_content.str("");
  // Entries 0 to 9 start at -1.
  object_offsets.assign(kFirstPageObject, -1);
  out << "%PDF-1.4\n";
  mark_object(out, 1);
  out << "1 0 obj\n"
      << "  << /Type /Catalog\n"
      << "     /Outlines 2 0 R\n"
      << "     /Pages 3 0 R\n"
      << "  >>\n"
      << "endobj\n\n";
  mark_object(out, 2);
  out << "2 0 obj\n"
      << "  << /Type /Outlines\n"
      << "     /Count 0\n"
      << "  >>\n"
      << "endobj\n\n";
  mark_object(out, 3);
  out << "3 0 obj\n"
      << "  << /Type /Pages\n"
      << "     /Kids [\n"
      << page_object(0) << " 0 R\n";
  for (int p = 1; p < pages; ++p)
    out << "         " << page_object(p) << " 0 R\n";
  out << "         ]\n"
      << "     /Count " << pages << "\n"
      << "  >>\n"
      << "endobj\n\n";
  mark_object(out, 4);
  out << "4 0 obj\n"
      << "   [/PDF /Text]\n"
      << "endobj\n\n";
  mark_object(out, 5);
  out << "5 0 obj\n"
      << "  << /Type /Font\n"
      << "     /Subtype /Type1\n"
      << "     /Name /F1\n"
      << "     /BaseFont /Times-Roman\n"
      << "     /Encoding /WinAnsiEncoding\n"
      << "  >>\n"
      << "endobj\n\n";
  // Page 0's object follows the header at once; its contents object is written only once the page
  // is complete.
  write_page_object(out);
}

void KPW_afficheur_filtre_impression::pdf(std::ostream&, const std::string& line) {
  // A line goes into page_content rather than out, because the contents object's Length must be
  // known before its stream is written.
  print_line(page_content, format::pdf, line);
}

void KPW_afficheur_filtre_impression::next_page_pdf(std::ostream& out, int) {
  // The rules of the block still open are drawn before the page's content is flushed.
  block_rules(page_content, format::pdf, "    ");
  write_contents_object(out);
  // The contents of page p are followed by the page object of p + 1. The xref takes each offset by
  // object number, so this interleaving does not matter to it.
  ++pdf_page;
  write_page_object(out);
  cur_slot = block_start = 1;
}

void KPW_afficheur_filtre_impression::end_pdf(std::ostream& out) {
  block_rules(page_content, format::pdf, "      ");
  write_contents_object(out);
  write_xref_and_trailer(out);
}

void KPW_afficheur_filtre_impression::write_page_object(std::ostream& out) {
  const int number = page_object(pdf_page);
  mark_object(out, number);
  out << number << " 0 obj\n"
      << "  << /Type /Page\n"
      << "     /Parent 3 0 R\n"
      << "     /MediaBox [0 0 612 792]\n"
      << "     /Contents " << number + 1 << " 0 R\n"
      << "     /Resources << /ProcSet 4 0 R\n"
      << "                   /Font << /F1 5 0 R >>\n"
      << "                >>\n"
      << "  >>\n"
      << "endobj\n\n";
}

// The stream's Length counts the content's bytes less the line end of its
// last line.
void KPW_afficheur_filtre_impression::write_contents_object(std::ostream& out) {
  const std::string content = page_content.str();
  page_content.str("");
  // For example, content "a\nb\n" is 4 bytes and gives a Length of 3.
  const size_t length = content.empty() ? 0 : content.size() - 1;
  const int number = page_object(pdf_page) + 1;
  mark_object(out, number);
  out << number << " 0 obj\n"
      << "  << /Length " << length << " >>\n"
      << "stream\n"
      << content << "endstream\n"
      << "endobj\n\n";
}

void KPW_afficheur_filtre_impression::write_xref_and_trailer(std::ostream& out) {
  // Size is the highest object number plus one. With pdf_page 1, the page object is 12, the
  // contents object 13, and the size 14.
  const int size = page_object(pdf_page) + 2;
  const std::streamoff xref = out.tellp();
  out << "xref\n"
      << "0 " << size << "\n";
  for (int n = 0; n < size; ++n) {
    // Free list: entry 0 heads it with generation 65535 and links to 6. Entries 6 to 8 each link
    // to the next number, and 9 ends the list with 0.
    if (n == 0) {
      xref_entry(out, 6, 65535, 'f');
    } else if (n >= 6 && n <= 8) {
      xref_entry(out, n + 1, 0, 'f');
    } else if (n == 9) {
      xref_entry(out, 0, 0, 'f');
    } else {
      // Each entry from 1 to 5 and from 10 on is the offset mark_object recorded.
      xref_entry(out, object_offsets[static_cast<size_t>(n)], 0, 'n');
    }
  }
  out << "\n"
      << "trailer\n"
      << "  << /Size " << size << "\n"
      << "     /Root 1 0 R\n"
      << "  >>\n"
      << "startxref\n"
      << (xref < 0 ? 0 : xref) << "\n"
      << "%%EOF\n";
}
