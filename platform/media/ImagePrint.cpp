#include "platform/media/ImagePrint.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <cmath>

#include "platform/media/ImageFile.h"
#include "platform/media/ImageHeader.h"
#include "platform/media/LoadErrors.h"
#include "platform/media/PictureGeometry.h"
#include "platform/media/RegularFile.h"
#include "platform/base/Exception.h"

namespace {
constexpr double kScreenDpi = 96.0;

// Which printer or file refused, for the log.
std::string PrinterDetail(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return "the output file " + media::FileLabel(printer.outputFileName()) + " cannot be written";
  return "the printer " + printer.printerName().toStdString() + " refused";
}
}

TGKitImagePrint::TGKitImagePrint(TComponent* owner) : TComponent(owner) {}

TGKitImagePrint::~TGKitImagePrint() = default;

// Made when first needed: a printer loads the system's print support (CUPS
// and its libraries), which the program's start-up need not wait for.
QPrinter& TGKitImagePrint::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    ApplyPageLayout();
  }
  return *printer_;
}

void TGKitImagePrint::SetPaperOrientation(int orientation) {
  paperOrientation_ = orientation;
  ApplyPageLayout();
}

void TGKitImagePrint::SetMarginTop(double mm) { marginTop_ = mm; ApplyPageLayout(); }
void TGKitImagePrint::SetMarginBottom(double mm) { marginBottom_ = mm; ApplyPageLayout(); }
void TGKitImagePrint::SetMarginLeft(double mm) { marginLeft_ = mm; ApplyPageLayout(); }
void TGKitImagePrint::SetMarginRight(double mm) { marginRight_ = mm; ApplyPageLayout(); }

void TGKitImagePrint::ApplyPageLayout() {
  if (!printer_) return;
  printer_->setPageOrientation(paperOrientation_ == cwmPOLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer_->setPageMargins(QMarginsF(marginLeft_, marginTop_, marginRight_, marginBottom_), QPageLayout::Millimeter);
}

void TGKitImagePrint::SetPdfOutputWithoutDialogs(const QString& pdfPath) { pdfWithoutDialogs_ = pdfPath; }

bool TGKitImagePrint::SetupPage() {
  if (!pdfWithoutDialogs_.isEmpty()) return true;
  QPageSetupDialog dialog(&Printer());
  return dialog.exec() == QDialog::Accepted;
}

bool TGKitImagePrint::StartPrint() {
  const QString path = media::ResolveMediaPath(fileName_);
  if (!pdfWithoutDialogs_.isEmpty()) {
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(pdfWithoutDialogs_);
  } else {
    QPrintDialog dialog(&Printer());
    if (dialog.exec() != QDialog::Accepted) return false;
  }

  // The printable area inside the margins, in the painter's coordinates.
  const QRectF page = Printer().pageRect(QPrinter::DevicePixel);
  QRect area(0, 0, static_cast<int>(page.width()), static_cast<int>(page.height()));
  const int lineHeight = static_cast<int>(std::lround(Printer().resolution() / 6.0));  // a sixth of an inch
  const QRect headerArea(area.left(), area.top(), area.width(), lineHeight);
  const QRect footerArea(area.left(), area.bottom() - lineHeight + 1, area.width(), lineHeight);
  if (!headerText_.isEmpty()) area.setTop(headerArea.bottom() + 1);
  if (!footerText_.isEmpty()) area.setBottom(footerArea.top() - 1);

  // Decoded before the printer starts, so that a bad file leaves no empty page behind.
  media::DecodedImage decoded;
  QSize shown;
  if (printMode_ == cwmPMPaperFitSize) {
    decoded = media::LoadImageFile(path, {area.size(), media::ImageFit::Within});
    shown = media::FitSize(decoded.nativeSize, area.size());
  } else {
    // At its own size first; the size it prints at follows from that.
    const media::ImageRequest ownSize{QSize(media::kMaxImageSide, media::kMaxImageSide), media::ImageFit::Within};
    decoded = media::LoadImageFile(path, ownSize);
    shown = (QSizeF(decoded.nativeSize) * (Printer().resolution() / kScreenDpi)).toSize();
    // A printer of fewer dots an inch than the screen prints it smaller:
    // then it is decoded again at that size, not kept at its own.
    if (shown.width() < decoded.nativeSize.width() || shown.height() < decoded.nativeSize.height()) {
      decoded = media::LoadImageFile(path, {shown, media::ImageFit::Within});
    }
  }

  QPainter painter;
  if (!painter.begin(&Printer()))
    throw Exception(media::PrintStartFailedMessage(media::FileLabel(path), PrinterDetail(Printer())));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setClipRect(area);
  painter.drawImage(media::CentredRect(shown, area), decoded.picture);
  painter.setClipping(false);
  QFont font = painter.font();
  font.setPixelSize(lineHeight * 2 / 3);
  painter.setFont(font);
  if (!headerText_.isEmpty()) painter.drawText(headerArea, Qt::AlignHCenter | Qt::AlignVCenter, headerText_);
  if (!footerText_.isEmpty()) painter.drawText(footerArea, Qt::AlignHCenter | Qt::AlignVCenter, footerText_);
  if (!painter.end()) throw Exception(media::PrintFailedMessage(media::FileLabel(path), PrinterDetail(Printer())));
  return true;
}
