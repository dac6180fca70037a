#include "app/EntryPoint.h"

#include "app/FullWindow1.h"
#include "app/InfoWindow1.h"
#include "app/TitleWindow1.h"
#include "platform/audio/CodecModule.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/FormPictures.h"

void CreateApplicationWindows(bool showTitleFirst) {
  if (!Application) Application = new TApplication;
  Application->Initialize();
  Application->SetShowMainFormFirst(showTitleFirst);
  // The windows made next show the form pictures: they are read meanwhile.
  const vcl::FormPicturesReadAhead pictures;
  Application->SetTitle("Orvanta");
  Application->CreateForm(TitleForm1);
  Application->CreateForm(FullForm1);
  Application->CreateForm(InfoForm1);
}

int WinMain(int, char**) {
  try {
    // The title window comes up first; the decoders load once it is seen.
    audio::codec_module::HoldBackgroundLoading();
    CreateApplicationWindows(true);
    Application->Run();
  } catch (const std::exception& e) {
    if (Application) Application->ShowException(e.what());
  }
  return 0;
}
