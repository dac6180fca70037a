// The form pictures: PNG files compiled into the program (":/forms/...") or
// lying on disk, read by Qt's own PNG reader. The compiled-in ones are few
// and small, and the first window shows them, so they can be read ahead on
// threads of their own while the program starts.
#pragma once

#include <QImage>
#include <string>

namespace vcl {

// While it lives, every compiled-in form picture is read on a thread of its
// own (once per process); its end waits for the reads, so that none
// outlives what it uses. Needs the Qt application object, which sets where
// Qt's image readers are found.
class FormPicturesReadAhead {
 public:
  FormPicturesReadAhead();
  ~FormPicturesReadAhead();
  FormPicturesReadAhead(const FormPicturesReadAhead&) = delete;
  FormPicturesReadAhead& operator=(const FormPicturesReadAhead&) = delete;
};

// The picture at `path`: a compiled-in one as read ahead (waiting for it),
// else read now. Throws Exception when it is missing or cannot be read.
QImage FormPicture(const std::string& path);

}  // namespace vcl
