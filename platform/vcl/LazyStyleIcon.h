// A style's standard icon fetched when it is first drawn. The style reads its
// pictures through Qt's image plugins; icons made at start-up this way do
// not load those plugins before the window that shows them is seen.
#pragma once

#include <QIcon>
#include <QStyle>

namespace vcl {

QIcon LazyStyleIcon(QStyle::StandardPixmap which);

}  // namespace vcl
