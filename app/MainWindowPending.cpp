// The browsing window's handlers of the folder tree, the page fill, paging,
// the panel selection, the sub-window refresh and the display options. They
// are bound by the form description; their work is not built yet, so each
// returns without doing anything.
#include "app/MainWindow1.h"

void TMainForm1::SSButton1Click(TObject*) {}
void TMainForm1::SSButton2Click(TObject*) {}
void TMainForm1::SSButton3Click(TObject*) {}
void TMainForm1::SSButton4Click(TObject*) {}
void TMainForm1::SSButton5Click(TObject*) {}
void TMainForm1::SSButton11Click(TObject*) {}
void TMainForm1::SSButton12Click(TObject*) {}
void TMainForm1::SSButton13Click(TObject*) {}
void TMainForm1::SSButton14Click(TObject*) {}
void TMainForm1::Button2Click(TObject*) {}
void TMainForm1::Button3Click(TObject*) {}
void TMainForm1::Button4Click(TObject*) {}
void TMainForm1::Button5Click(TObject*) {}
void TMainForm1::Button6Click(TObject*) {}
void TMainForm1::ComboBox1Change(TObject*) {}
void TMainForm1::SSButton17Click(TObject*) {}
void TMainForm1::SSButton18Click(TObject*) {}
void TMainForm1::SSButton22Click(TObject*) {}
void TMainForm1::DirectoryListBox1Change(TObject*) {}
void TMainForm1::ComboBox3Change(TObject*) {}
void TMainForm1::FolderView1Change(TObject*, TTreeNode*) {}
void TMainForm1::FolderView1GetSelectedIndex(TObject*, TTreeNode*) {}
#define ORVANTA_DEFINE_PRESS(N, K) \
  void TMainForm1::Image##N##_##K##MouseDown(TObject*, TMouseButton, TShiftState, int, int) {}
ORVANTA_MEDIA_PANELS(ORVANTA_DEFINE_PRESS)
#undef ORVANTA_DEFINE_PRESS
void TMainForm1::Image1_1DblClick(TObject*) {}
