// A style's standard icon fetched when it is first drawn. The style reads its
// pictures through Qt's image plugins; icons made at start-up this way do
// not load those plugins before the window that shows them is seen.
#pragma once

#include <QIcon>
#include <QStyle>

namespace vcl {

// The application style's icon.
QIcon LazyStyleIcon(QStyle::StandardPixmap which);

// `style`'s own icon for `widget` (which may go before the icon is drawn).
QIcon LazyStyleIcon(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget);

// Makes the application style hand out the extension buttons' icons of
// menu bars and tool bars, which Qt makes with every bar, as lazy icons.
void UseLazyBarIcons();

}  // namespace vcl
