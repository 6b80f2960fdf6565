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

#include "cli/month_page.h"
#include "cli/translate.h"
#include "store/file_io.h"

namespace morvisto::cli {
namespace {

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
  const std::string target = ResolveLinks(file);
  const std::string folder = FolderOf(target);
  std::string temporary = folder + "/." + NameOf(target) + ".XXXXXX";
  UniqueFd fd(mkostemp(temporary.data(), O_CLOEXEC));
  if (!fd) CannotWrite(file, errno);
  struct stat old {};
  const mode_t mode = stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)
                          ? old.st_mode & 0777
                          : 0666 & ~CurrentUmask();
  const bool written = WriteAll(fd.Get(), std::string_view(pdf.constData(), pdf.size())) &&
                       fchmod(fd.Get(), mode) == 0 && fsync(fd.Get()) == 0 && fd.Close() &&
                       rename(temporary.c_str(), target.c_str()) == 0;
  if (!written) {
    const int error = errno;
    unlink(temporary.c_str());
    CannotWrite(file, error);
  }
  // The new name survives a crash once the folder is synced; a folder that cannot be opened
  // or synced (some network file systems) leaves the file in place all the same.
  const UniqueFd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir) fsync(dir.Get());
}

}  // namespace morvisto::cli
