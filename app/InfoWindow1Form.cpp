// The about window's form description.
#include "app/InfoWindow1.h"
#include "app/ProgramLook.h"
#include "platform/vcl/FormDescription.h"
#include "platform/vcl/Image.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/SpeedButton.h"

using vcl::Create;

namespace {

// A TColor holds blue, green and red from the high byte down: blue 00, green 80, red FF.
constexpr TColor kOrange = 0x0080FF;

// Makes one line of address text. It only shows the address; the press is taken by the LinkButton
// made over it.
TLabel* AddressLabel(TComponent* owner, TPanel* panel, const std::string& name, int l, int t, int w,
                     const std::string& caption) {
  auto* label = Create<TLabel>(owner, panel, name, l, t, w, 11);
  label->SetTransparent(true);
  label->Font().SetColor(kOrange);
  label->Font().SetSize(11);
  // The label keeps its designed box; the addresses are chosen to fit it.
  label->SetAutoSize(false);
  label->SetCaption(caption);
  return label;
}

// Makes a button with no face of its own: flat and without a caption, it leaves the label beneath
// readable, and the hand cursor and the hint show that it can be pressed.
TSpeedButton* LinkButton(TComponent* owner, TPanel* panel, const std::string& name, int l, int t, int w,
                         const std::string& hint) {
  auto* b = Create<TSpeedButton>(owner, panel, name, l, t, w, 11);
  b->SetFlat(true);
  b->SetCaption("");
  b->SetCursor(crHandPoint);
  b->SetHint(hint);
  b->SetShowHint(true);
  // Cut off from the panel's setting, so that the hint appears whatever the panel has.
  b->SetParentShowHint(false);
  return b;
}

}  // namespace

void TInfoForm1::CreateComponents() {
  SetName("InfoForm1");
  SetBorderStyle(bsToolWindow);
  SetCaption("Orvanta Ver.2.2");
  // The title is also written straight to the Qt widget; a new version text has to go into both
  // lines.
  Widget()->setWindowTitle("Orvanta Ver.2.2");
  SetBounds(0, 0, 248, 128);
  SetPosition(poScreenCenter);
  ApplyProgramFont(Font());

  // Covers the whole form, with the same 248 by 128; the parts below are its children, so it has
  // to be made first.
  Panel1 = Create<TPanel>(this, this, "Panel1", 0, 0, 248, 128);
  Panel1->SetColor(clWhite);
  Panel1->SetBevelOuter(bvLowered);
  Panel1->SetBevelWidth(2);
  Panel1->SetCaption("");

  Image1 = Create<TImage>(this, Panel1, "Image1", 8, 4, 200, 54);
  // The ":/" path names a Qt resource built into the program, so no picture file is needed beside
  // it.
  Image1->LoadPicture(":/forms/maker_logo.png");

  // Each flat button lies over its label, a little wider, and takes its clicks.
  Label3 = AddressLabel(this, Panel1, "Label3", 70, 69, 111, std::string("mail : ") + kSupportMail);
  Label2 = AddressLabel(this, Panel1, "Label2", 81, 86, 87, std::string("url : ") + kWebHost);
  // Spans 65 to 185 over the label's 70 to 181. If a label is moved or widened, its button must
  // follow.
  SpeedButton3 = LinkButton(this, Panel1, "SpeedButton3", 65, 69, 120, " ZANTORILにメールを送信");
  SpeedButton1 = LinkButton(this, Panel1, "SpeedButton1", 76, 86, 96, " ZANTORILのサイトにアクセス");

  SpeedButton2 = Create<TSpeedButton>(this, Panel1, "SpeedButton2", 85, 104, 77, 16);
  SpeedButton2->SetCaption("CLOSE (&X)");
  SpeedButton2->Font().SetColor(clBlack);
  SpeedButton2->Font().SetSize(11);
  SpeedButton2->SetHint(" 閉じる");
  SpeedButton2->SetShowHint(true);
  SpeedButton2->SetParentShowHint(false);

  // The numbers do not follow the position: SpeedButton1 lies over Label2 and opens the site,
  // SpeedButton3 lies over Label3 and starts a mail.
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };
}
