// The printer: one document at a time, drawn through a canvas whose device
// pixels are the printer's, and the print dialog that chooses the printer
// (or a PDF file) before a document begins. A document for a PDF file is
// painted into memory and written as a whole when it ends, so that a file
// that cannot be written completely is reported and none is left.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas.h"

class QPrinter;
class QPainter;

namespace classlib {

// Tests replace the print dialog: the hook configures the printer (for
// example a PDF file and a resolution) and returns false to cancel.
using PrintHook = std::function<bool(QPrinter&)>;
void SetPrintHook(PrintHook hook);

class TPrinter {
 public:
  static TPrinter& Instance();
  ~TPrinter();
  QPrinter& Device();
  // Starts a document; raises FileError when the printer or file cannot be opened.
  void BeginDoc();
  // Ends the document; raises FileError when it could not be completed or
  // its file could not be written (the message names the file and why).
  void EndDoc();
  bool Printing() const { return painter_ != nullptr; }
  TCanvas& Canvas();
  int PageWidth() const;
  int PageHeight() const;
  // When set, the drawing operations of every document are also logged.
  void SetLog(std::vector<std::string>* log) { log_ = log; }

 private:
  TPrinter();
  struct FileDocument;
  // The chosen printer and page, kept from one document to the next.
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<FileDocument> file_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<TCanvas> canvas_;
  std::vector<std::string>* log_ = nullptr;
};

inline TPrinter& Printer() { return TPrinter::Instance(); }

class TPrintDialog {
 public:
  // Lets the user choose the printer; false when cancelled. Closing it does
  // not count as a return to the window.
  bool Execute();
};

}  // namespace classlib
