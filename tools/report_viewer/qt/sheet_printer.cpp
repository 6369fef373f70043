#include "tools/report_viewer/qt/sheet_printer.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>
#include <utility>

#include "tools/report_viewer/qt/print_file_device.h"

namespace report_viewer::qt {
namespace {

// Dots per inch of the pages: what Qt's printers print PDF files at in
// high resolution.
constexpr int kResolution = 1200;

}  // namespace

SheetPrinter::SheetPrinter(const QPrinter& chosen, std::filesystem::path file)
    : file_(std::move(file)),
      // No margins: the sheet has its own.
      layout_(chosen.pageLayout().pageSize(), chosen.pageLayout().orientation(), QMarginsF()),
      ink_(chosen.colorMode() == QPrinter::GrayScale ? Ink::Grey : Ink::Colour),
      title_(chosen.docName()) {}

SheetPrinter::~SheetPrinter() {
  EndPainting();
}

bool SheetPrinter::Begin() {
  if (file_.empty()) return false;
  out_ = std::make_unique<PrintFile>(file_);
  if (out_->Failure()) return false;
  device_ = std::make_unique<PrintFileDevice>(*out_);
  device_->open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(device_.get());
  writer_->setPageLayout(layout_);
  writer_->setResolution(kResolution);
  writer_->setTitle(title_);
  writer_->setCreator(QCoreApplication::applicationName());
  return painter_.begin(writer_.get());
}

bool SheetPrinter::NewPage() {
  // A file that could not be written is not printed on to its end.
  if (!writer_ || out_->Failure()) return false;
  return writer_->newPage();
}

void SheetPrinter::Print(const Sheet& sheet) {
  if (!writer_ || out_->Failure()) return;
  PaintSheet(painter_, sheet, QRectF(0, 0, writer_->width(), writer_->height()), ink_);
}

void SheetPrinter::Abort() {
  EndPainting();
  if (out_) out_->Drop();
}

JobEnd SheetPrinter::End() {
  // Qt's writer says nothing of the writes that failed: the file does.
  const bool ended = EndPainting();
  return ended && out_ && out_->Finish() ? JobEnd::Sent : JobEnd::Failed;
}

std::optional<FileFailure> SheetPrinter::WriteFailure() const {
  return out_ ? out_->Failure() : std::nullopt;
}

bool SheetPrinter::EndPainting() {
  const bool ended = !painter_.isActive() || painter_.end();
  writer_.reset();
  device_.reset();
  return ended;
}

}  // namespace report_viewer::qt
