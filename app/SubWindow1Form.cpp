// The sub window's form description.
#include <vector>

#include "app/Layouts.h"
#include "app/ProgramLook.h"
#include "app/SubWindow1.h"
#include "controls/GradBox.h"
#include "platform/media/ImageEdit.h"
#include "platform/media/ImagePrint.h"
#include "platform/vcl/Bevel.h"
#include "platform/vcl/FormDescription.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ShadowLabel.h"
#include "platform/vcl/Shape.h"
#include "platform/vcl/ShineSpeedButton.h"

using vcl::Create;

namespace {

constexpr TColor kDarkBlue = 4718592;  // blue 72

TShadowLabel* Label(TComponent* owner, TWinControl* parent, const std::string& name, int l, int t, int w,
                    const std::string& caption, bool bold) {
  auto* label = Create<TShadowLabel>(owner, parent, name, l, t, w, 12);
  // The width stays as given, whatever the text; a long file name cannot widen the label over its
  // neighbours.
  label->SetAutoSize(false);
  label->SetTransparent(true);
  label->SetLayout(tlCenter);
  // An "&" in a file or folder name is drawn as it is instead of underlining the next letter.
  label->SetShowAccelChar(false);
  label->Font().SetColor(clWhite);
  if (bold) label->Font().SetStyle({fsBold});
  label->SetCaption(caption);
  return label;
}

TBevel* RowFrame(TComponent* owner, TWinControl* parent, const std::string& name, int l, int t, int w) {
  // The frame is 3 pixels higher than a label. Bevel1 covers rows 4 to 18, and its labels, placed
  // at 6, cover rows 6 to 17.
  auto* bevel = Create<TBevel>(owner, parent, name, l, t, w, 15);
  bevel->SetShape(bsBox);
  bevel->SetStyle(bsLowered);
  return bevel;
}

TShineSpeedButton* Button(TComponent* owner, TWinControl* parent, const std::string& name, int l, int w, int h,
                          const std::string& caption, const std::string& hint) {
  // The top is 0 because each button fills the height of its holder panel; `l` counts from that
  // panel's left edge, not the window's.
  auto* b = Create<TShineSpeedButton>(owner, parent, name, l, 0, w, h);
  ApplyShineLook(*b);
  b->SetCaption(caption);
  b->SetHint(hint);
  return b;
}

TPanel* MiniMap(TComponent* owner, TWinControl* parent, const std::string& name, bool visible) {
  // All five maps take the same place, so just one should be visible at a time. The 82 by 62 size
  // is the 80 by 60 cell area plus one pixel on each side for the bevel.
  auto* p = Create<TPanel>(owner, parent, name, 4, 6, 82, 62);
  p->SetColor(clBlack);
  p->SetBevelOuter(bvLowered);
  p->SetCaption("");
  p->SetVisible(visible);
  return p;
}

struct MiniMapGrid {
  // Columns times cellWidth must make 80, and rows times cellHeight 60. For 16 panels that is 4 x
  // 20 and 4 x 15.
  int columns, cellWidth, cellHeight;
};

// The grids of the five layouts, in the order of the layout table.
constexpr MiniMapGrid kGrids[layouts::kLayoutCount] = {{1, 80, 60}, {1, 80, 30}, {2, 40, 30}, {4, 20, 30}, {4, 20, 15}};

// Cell k (1 to N) of a mini-map, numbered row by row like the media panels.
TShape* Cell(TComponent* owner, TPanel* map, int panels, int k, const MiniMapGrid& grid) {
  const std::string name = "Shape" + std::to_string(panels) + "_" + std::to_string(k);
  // The remainder gives the column and the quotient the row, both from 0, and the 1 skips the
  // bevel. Cell 7 of the 8-panel map has column 2 and row 1, so it lies at 1 + 2 * 20 = 41 and 1 +
  // 1 * 30 = 31.
  auto* s = Create<TShape>(owner, map, name, 1 + (k - 1) % grid.columns * grid.cellWidth,
                           1 + (k - 1) / grid.columns * grid.cellHeight, grid.cellWidth, grid.cellHeight);
  s->Pen().SetColor(clTeal);
  s->Brush().SetColor(clWhite);
  // Cell 1 starts out as the marked one; later TMainForm1::MarkPanel switches the style between
  // solid and clear.
  s->Brush().SetStyle(k == 1 ? bsSolid : bsClear);
  return s;
}

}  // namespace

// Runs from the constructor through ReadFormDescription. Parents are created before their
// children, and the event handlers are bound at the end, when the components they use exist.
void TSubForm1::CreateComponents() {
  SetName("SubForm1");
  SetBorderStyle(bsNone);
  SetFormStyle(fsStayOnTop);
  SetBounds(0, 0, 540, 75);
  SetColor(clBlack);
  ApplyProgramFont(Font());

  // Created first and as large as the window, so it serves as the background under the frames and
  // labels that follow.
  GradBox1 = Create<TGradBox>(this, this, "GradBox1", 0, 0, 540, 75);
  GradBox1->SetTopColor(clSilver);
  GradBox1->SetLastColor(kDarkBlue);
  GradBox1->SetOutLineColor(clBlue);
  GradBox1->SetDrawOutLine(true);
  GradBox1->SetFont3D(false);

  // This frame ends at 90 + 430 = 520, short of the close button's panel at 522; the lower frame
  // can run on to 531.
  Bevel1 = RowFrame(this, this, "Bevel1", 90, 4, 430);
  Bevel2 = RowFrame(this, this, "Bevel2", 90, 18, 441);
  SLabel3 = Label(this, this, "SLabel3", 96, 6, 35, "File ：", true);
  SLabel5 = Label(this, this, "SLabel5", 92, 20, 39, "Path ：", true);
  // The file name, folder and kind labels start empty and get their text from
  // TMainForm1::Button6Click.
  SLabel4 = Label(this, this, "SLabel4", 133, 6, 388, "", false);
  SLabel6 = Label(this, this, "SLabel6", 133, 20, 396, "", false);
  SLabel2 = Label(this, this, "SLabel2", 96, 42, 60, "", false);
  SLabel2->SetAlignment(taCenter);

  // The width is four buttons of 88 pixels, set side by side at 0, 88, 176 and 264.
  Panel20 = BlackPanel(this, this, "Panel20", 172, 41, 352, 17);
  SSButton1 = Button(this, Panel20, "SSButton1", 0, 88, 17, "ﾌﾙｽｸﾘｰﾝ", " フルスクリーン表示");
  SSButton4 = Button(this, Panel20, "SSButton4", 88, 88, 17, "プリント", " プリント出力(イメージのみ)");
  SSButton5 = Button(this, Panel20, "SSButton5", 176, 88, 17, "コピー", " クリップボードコピー(イメージのみ)");
  SSButton6 = Button(this, Panel20, "SSButton6", 264, 88, 17, "フォルダ", " フォルダを開く");
  Panel12 = BlackPanel(this, this, "Panel12", 522, 2, 16, 16);
  SSButton9 = Button(this, Panel12, "SSButton9", 0, 16, 16, "×", " 閉じる");

  // The first map alone starts visible; TMainForm1::ChangeLayout then shows the chosen layout's
  // map and hides the others.
  Panel1 = MiniMap(this, this, "Panel1", true);
  Panel2 = MiniMap(this, this, "Panel2", false);
  Panel3 = MiniMap(this, this, "Panel3", false);
  Panel4 = MiniMap(this, this, "Panel4", false);
  Panel5 = MiniMap(this, this, "Panel5", false);
  // Indexed by layout number, so the order must be that of layouts::kLayouts and kGrids.
  TPanel* maps[layouts::kLayoutCount] = {Panel1, Panel2, Panel3, Panel4, Panel5};
  // The cells in the fixed order of the media panels: layout by layout.
  std::vector<TShape*> cells;
  for (int layout = 0; layout < layouts::kLayoutCount; ++layout) {
    const int panels = layouts::kLayouts[static_cast<size_t>(layout)].panels;
    for (int k = 1; k <= panels; ++k) cells.push_back(Cell(this, maps[layout], panels, k, kGrids[layout]));
  }
  size_t next = 0;
// Fields and cells are paired by position alone. After 1 + 2 cells Shape4_1 takes cells[3], and
// Shape8_1 takes cells[7]. The layout table must therefore list 1, 2, 4, 8 and 16 panels in that
// order; a different count would shift later fields onto wrong cells or read past the vector's
// end.
#define ORVANTA_NAME_CELL(N, K) Shape##N##_##K = cells[next++];
  ORVANTA_MEDIA_PANELS(ORVANTA_NAME_CELL)
#undef ORVANTA_NAME_CELL

  ImageEdit1 = new TGKitImageEdit(this);
  // This component and the printer have no place in the window; the form passed as owner frees
  // them.
  ImageEdit1->SetName("ImageEdit1");
  GKitImagePrint1 = new TGKitImagePrint(this);
  GKitImagePrint1->SetName("GKitImagePrint1");
  // These print settings are made once here, and SSButton4Click calls SetupPage before each print.
  GKitImagePrint1->SetPrintMode(cwmPMPaperFitSize);
  GKitImagePrint1->SetPaperSize(cwmPSDefault);
  GKitImagePrint1->SetPaperOrientation(cwmPOLandscape);
  GKitImagePrint1->SetMarginTop(15.0);
  GKitImagePrint1->SetMarginBottom(15.0);
  GKitImagePrint1->SetMarginLeft(15.0);
  GKitImagePrint1->SetMarginRight(15.0);
  GKitImagePrint1->SetHeaderText("");
  GKitImagePrint1->SetFooterText("");

  // The lambdas hold `this`; the buttons belong to this form, so they do not outlive it.
  SSButton1->OnClick = [this](TObject* s) { SSButton1Click(s); };
  SSButton4->OnClick = [this](TObject* s) { SSButton4Click(s); };
  SSButton5->OnClick = [this](TObject* s) { SSButton5Click(s); };
  SSButton6->OnClick = [this](TObject* s) { SSButton6Click(s); };
  SSButton9->OnClick = [this](TObject* s) { SSButton9Click(s); };
}
