// The title window's form description.
#include "app/ProgramLook.h"
#include "app/TitleWindow1.h"
#include "platform/vcl/FormDescription.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/Shape.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/Timer.h"

using vcl::Create;

namespace {

// Makes one menu line on the given panel. Trailing blanks lengthen the caption, and shorter
// captions get more of them: 7 for the longest entry, 41 for the two-character one.
TSpeedButton* Entry(TComponent* owner, TPanel* menu, const std::string& name, int top, const std::string& caption,
                    int trailingBlanks, const std::string& hint) {
  auto* b = Create<TSpeedButton>(owner, menu, name, 0, top, 210, 18);
  b->SetFlat(true);
  // The count must not be negative: the cast would turn it into a huge length and the string
  // constructor would throw.
  b->SetCaption(caption + std::string(static_cast<size_t>(trailingBlanks), ' '));
  b->SetHint(hint);
  b->SetShowHint(true);
  b->SetParentShowHint(false);
  b->SetCursor(crHandPoint);
  ApplyProgramFont(b->Font());
  // Colour and style come after the program font, so these values hold whatever that call set.
  b->Font().SetColor(clBlack);
  b->Font().SetStyle({});
  return b;
}

}  // namespace

// Parents are built before their children, as each child takes its parent's pointer: Panel2, then
// Panel7, then Image2 and ShadowLabel1. Handlers come last because they are attached through the
// finished components.
void TTitleForm1::CreateComponents() {
  SetName("TitleForm1");
  SetBorderStyle(bsNone);
  SetBounds(0, 0, 441, 395);
  SetPosition(poDesktopCenter);
  Widget()->setWindowTitle("Orvanta");
  SetColor(clBlack);
  ApplyProgramFont(Font());

  Image1 = Create<TImage>(this, this, "Image1", 25, 16, 394, 76);
  Image1->LoadPicture(":/forms/title_logo.png");

  Shape1 = Create<TShape>(this, this, "Shape1", 0, 0, 441, 395);
  Shape1->SetAlign(alClient);
  // A clear brush leaves just the grey outline, though the shape spans the whole client area.
  Shape1->Brush().SetStyle(bsClear);
  Shape1->Pen().SetColor(clGray);

  // Spans 1 to 440 across and 264 to 394 down, leaving the outline's outermost pixel uncovered in
  // the 441 x 395 window.
  Panel2 = BlackPanel(this, this, "Panel2", 1, 264, 439, 130);
  Panel7 = BlackPanel(this, Panel2, "Panel7", 0, 0, 439, 130);
  Image2 = Create<TImage>(this, Panel7, "Image2", 0, 0, 439, 130);
  Image2->SetAlign(alClient);
  Image2->SetStretch(true);
  Image2->LoadPicture(":/forms/night_city.png");

  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  // Stays off here, so no tick arrives until other code enables it.
  Timer1->SetEnabled(false);
  Timer1->SetInterval(80);

  Image7 = Create<TImage>(this, this, "Image7", 308, 200, 78, 51);
  Image7->LoadPicture(":/forms/star.png");

  Panel3 = BlackPanel(this, this, "Panel3", 16, 116, 210, 117);
  SpeedButton1 = Entry(this, Panel3, "SpeedButton1", 0, "メディアファイルのブラウジング", 7, " メディアファイルのブラウジング");
  SpeedButton3 = Entry(this, Panel3, "SpeedButton3", 40, "ユーザーズガイド", 25, " ユーザーズガイド(PDF)の参照");
  SpeedButton4 = Entry(this, Panel3, "SpeedButton4", 68, "ソフトウェア情報", 26, " ソフトウェア情報の参照");
  SpeedButton5 = Entry(this, Panel3, "SpeedButton5", 96, "終了", 41, " アプリケーションの終了");

  ShadowLabel1 = Create<TShadowLabel>(this, Panel7, "ShadowLabel1", 176, 116, 259, 11);
  // Keeps the width at 259, so right-justified text ends at 176 + 259 = 435, inside the 439-wide
  // panel.
  ShadowLabel1->SetAutoSize(false);
  ShadowLabel1->SetAlignment(taRightJustify);
  ShadowLabel1->SetTransparent(true);
  ShadowLabel1->SetCursor(crHandPoint);
  ShadowLabel1->Font().SetName("ＭＳ Ｐ明朝");
  ShadowLabel1->Font().SetSize(11);
  ShadowLabel1->Font().SetColor(clWhite);
  ShadowLabel1->SetCaption("Copyright (C) ZANTORIL. All rights reserved.");

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
  SpeedButton4->OnClick = [this](TObject* s) { SpeedButton4Click(s); };
  SpeedButton5->OnClick = [this](TObject* s) { SpeedButton5Click(s); };
}
