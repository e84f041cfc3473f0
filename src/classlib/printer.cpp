/*
 * Keeps one printer and runs one document at a time on it through a QPainter and a TCanvas. Device
 * creates the QPrinter on first use and keeps it, with its chosen page and output, from one
 * document to the next. BeginDoc paints on the printer itself, or, when it is set to PDF output
 * with a file name, on an in-memory QPdfWriter given the printer's layout, resolution and names;
 * EndDoc ends the painter and then writes those bytes to the file in one call. Canvas works only
 * between the two, and TPrintDialog shows Qt's dialog on the same printer, or calls the hook in
 * its place.
 */
#include "printer.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "file_writer.h"
#include "forms.h"
#include "qt_glue.h"

namespace classlib {

using detail::Q;
using detail::S;

namespace {
// Empty until SetPrintHook is called; while it is empty, TPrintDialog shows the real print dialog.
PrintHook printHook;
}

// A document for a PDF file: painted into memory on a device of its own,
// with the page, resolution and names of the chosen printer, and written as
// a whole when it ends.
struct TPrinter::FileDocument {
  std::string path;
  QByteArray bytes;
  // The members are built in order: bytes before the buffer that wraps it, and the buffer before
  // the writer that writes into it.
  QBuffer buffer{&bytes};
  QPdfWriter writer{&buffer};

  FileDocument(const QPrinter& p, std::string file) : path(std::move(file)) {
    buffer.open(QIODevice::WriteOnly);
    writer.setResolution(p.resolution());
    writer.setPageLayout(p.pageLayout());
    writer.setPdfVersion(p.pdfVersion());
    writer.setTitle(p.docName());
    writer.setCreator(p.creator());
  }
};

void SetPrintHook(PrintHook hook) { printHook = std::move(hook); }

TPrinter& TPrinter::Instance() {
  static TPrinter p;
  return p;
}

TPrinter::TPrinter() = default;
TPrinter::~TPrinter() = default;

QPrinter& TPrinter::Device() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

int TPrinter::PageWidth() const {
  // Before Device has created the printer there is no page, so the size is 0.
  if (!printer_) return 0;
  return printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
}

int TPrinter::PageHeight() const {
  if (!printer_) return 0;
  return printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
}

void TPrinter::BeginDoc() {
  QPrinter& p = Device();
  const std::string where = S(p.outputFileName());
  // A file document left from an earlier document is dropped before the device is chosen.
  file_.reset();
  QPaintDevice* device = &p;
  if (p.outputFormat() == QPrinter::PdfFormat && !where.empty()) {
    file_ = std::make_unique<FileDocument>(p, where);
    device = &file_->writer;
  }
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(device)) {
    // Both are cleared, so Printing stays false and no half-made document remains.
    painter_.reset();
    file_.reset();
    throw FileError(where.empty() ? "Printing could not be started." : "Cannot create file \"" + where + "\".");
  }
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
  // The last argument is the printer's dots per 96th of an inch: at 1200 dpi it is 12.5, at 96 dpi
  // 1.
  canvas_ = std::make_unique<TCanvas>(painter_.get(), PageWidth(), PageHeight(), p.resolution() / 96.0);
  canvas_->SetLog(log_);
}

void TPrinter::EndDoc() {
  if (!painter_) return;
  const bool ok = painter_->end();
  painter_.reset();
  canvas_.reset();
  // The file document is taken out of the member first, so it is released and file_ is empty on
  // every path, the throws below included.
  const std::unique_ptr<FileDocument> file = std::move(file_);
  if (!ok) throw FileError("The document could not be printed.");
  if (!file) return;
  file->buffer.close();
  const std::string_view bytes(file->bytes.constData(), size_t(file->bytes.size()));
  if (const auto failure = WriteWholeFile(file->path, bytes)) throw FileError(FileErrorText(file->path, *failure));
}

TCanvas& TPrinter::Canvas() {
  if (!canvas_) throw FileError("Printer is not printing.");
  return *canvas_;
}

bool TPrintDialog::Execute() {
  TForm* prev = Application().BeginModal(false);
  bool ok = false;
  if (printHook) {
    ok = printHook(Printer().Device());
  } else {
    QPrintDialog dlg(&Printer().Device(), prev);
    ok = dlg.exec() == QDialog::Accepted;
  }
  Application().EndModal(prev, false);
  return ok;
}

}  // namespace classlib
