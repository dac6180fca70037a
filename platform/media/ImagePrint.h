// The image print component of the media pack: prints a picture file fitted
// to the page inside its margins, through Qt's page set-up and print
// dialogs, to any printer the system offers (PDF included).
#pragma once

#include <QString>
#include <memory>

#include "platform/vcl/Component.h"

class QPrinter;

constexpr int cwmPMNormalSize = 0;    // the picture at 96 pixels an inch, centred
constexpr int cwmPMPaperFitSize = 1;  // fitted to the printable area, keeping proportions
constexpr int cwmPSDefault = 0;       // the printer's default paper
constexpr int cwmPOPortrait = 0;
constexpr int cwmPOLandscape = 1;

class TGKitImagePrint : public TComponent {
 public:
  explicit TGKitImagePrint(TComponent* owner);
  ~TGKitImagePrint() override;

  int PrintMode() const { return printMode_; }
  void SetPrintMode(int mode) { printMode_ = mode; }
  int PaperSize() const { return paperSize_; }
  void SetPaperSize(int size) { paperSize_ = size; }
  int PaperOrientation() const { return paperOrientation_; }
  void SetPaperOrientation(int orientation);
  // Margins in millimetres.
  double MarginTop() const { return marginTop_; }
  void SetMarginTop(double mm);
  double MarginBottom() const { return marginBottom_; }
  void SetMarginBottom(double mm);
  double MarginLeft() const { return marginLeft_; }
  void SetMarginLeft(double mm);
  double MarginRight() const { return marginRight_; }
  void SetMarginRight(double mm);
  const QString& HeaderText() const { return headerText_; }
  void SetHeaderText(const QString& text) { headerText_ = text; }
  const QString& FooterText() const { return footerText_; }
  void SetFooterText(const QString& text) { footerText_ = text; }
  const QString& FileName() const { return fileName_; }
  void SetFileName(const QString& fileName) { fileName_ = fileName; }

  // The page set-up dialog; true when the user accepted it.
  bool SetupPage();
  // The print dialog, then the picture of FileName printed on one page;
  // false when the user cancelled. Throws Exception when the file is not a
  // picture or the printer cannot be started.
  bool StartPrint();

  // Without dialogs: SetupPage accepts at once and StartPrint prints into
  // this PDF file (an empty path brings the dialogs back).
  void SetPdfOutputWithoutDialogs(const QString& pdfPath);
  QPrinter& Printer();

 private:
  void ApplyPageLayout();

  std::unique_ptr<QPrinter> printer_;
  QString pdfWithoutDialogs_;
  int printMode_ = cwmPMPaperFitSize;
  int paperSize_ = cwmPSDefault;
  int paperOrientation_ = cwmPOLandscape;
  double marginTop_ = 15.0, marginBottom_ = 15.0, marginLeft_ = 15.0, marginRight_ = 15.0;
  QString headerText_;
  QString footerText_;
  QString fileName_;
};
