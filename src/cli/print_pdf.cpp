// SPDX-License-Identifier: MIT
#include "cli/print_pdf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "app/month_page.h"
#include "app/translate.h"
#include "store/file_io.h"

namespace morvisto::cli {

using app::MonthPageLayout;
using app::MonthTitle;
using app::NotesOfMonth;
using app::PaintMonthPage;
using app::Say;

namespace {

// Paints one month's page into a PDF held in memory, then passes the finished bytes to a
// whole-file writer, so the target file is not touched until rendering is over. A write that fails
// becomes a std::runtime_error with the file's name and the errno text.
[[noreturn]] void CannotWrite(const std::string& file, int error) {
  throw std::runtime_error(
      Say(QT_TRANSLATE_NOOP("morvisto::cli", "cannot write %1: %2"), {file, std::strerror(error)}));
}

}  // namespace

QByteArray MonthPdf(const EventStore& store, int year, int month) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The block destroys the painter first and the writer after it. The end of the PDF is written
    // only when painting ends, so the bytes are complete only past this block.
    QPdfWriter writer(&buffer);
    writer.setPageLayout(MonthPageLayout());
    writer.setTitle(MonthTitle(year, month));
    writer.setCreator("Morvisto");
    QPainter painter(&writer);
    PaintMonthPage(painter, writer, year, month, store.ReadSundayFirst(),
                   NotesOfMonth(store, year, month));
  }
  return bytes;
}

void PrintPdf(const EventStore& store, int year, int month, const std::string& file) {
  const QByteArray pdf = MonthPdf(store, year, month);
  // Written whole or not at all: an older file there stays until the new one is complete.
  WholeFileWriter out(file);
  // The chain stops at the first step that fails, so nothing is committed after a failed write.
  if (!out.Ok() || !out.Write(std::string_view(pdf.constData(), pdf.size())) || !out.Commit()) {
    CannotWrite(file, errno);
  }
}

}  // namespace morvisto::cli
