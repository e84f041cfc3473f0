#include "printer.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "forms.h"

namespace classlib {

namespace {
PrintHook printHook;
}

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
  if (!printer_) return 0;
  return printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
}

int TPrinter::PageHeight() const {
  if (!printer_) return 0;
  return printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
}

void TPrinter::BeginDoc() {
  QPrinter& p = Device();
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(&p)) {
    painter_.reset();
    std::string where = p.outputFileName().toStdString();
    throw FileError(where.empty() ? "Printing could not be started." : "Cannot create file \"" + where + "\".");
  }
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, true);
  canvas_ = std::make_unique<TCanvas>(painter_.get(), PageWidth(), PageHeight(), p.resolution() / 96.0);
  canvas_->SetLog(log_);
}

void TPrinter::EndDoc() {
  if (!painter_) return;
  const bool ok = painter_->end();
  painter_.reset();
  canvas_.reset();
  if (!ok) throw FileError("The document could not be printed.");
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
