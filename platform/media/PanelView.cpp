#include "platform/media/PanelView.h"

#include <QPainter>
#include <QResizeEvent>
#include <string>

#include "platform/media/DecodeAhead.h"
#include "platform/media/PictureGeometry.h"
#include "platform/media/PlaybackBar.h"
#include "platform/media/RegularFile.h"
#include "platform/media/SoundPicture.h"
#include "platform/media/TimedPlayback.h"
#include "platform/media/Transition.h"

namespace media {

namespace {

const QColor kBorderColour(128, 128, 128);

}  // namespace

PanelView::PanelView(QWidget* parent) : QWidget(parent), bar_(new PlaybackBar(this)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  bar_->hide();
}

PanelView::~PanelView() { TransitionClock::Instance().Unregister(this); }

MediaKind PanelView::Kind() const { return content_ ? content_->media.kind : MediaKind::Unknown; }

TimedPlayback* PanelView::Playback() const { return content_ ? content_->playback.get() : nullptr; }

QSize PanelView::HeldPictureSize() const {
  return Kind() == MediaKind::Image ? content_->media.image.picture.size() : QSize();
}

void PanelView::SetBackColor(const QColor& color) {
  backColor_ = color;
  if (transition_) transition_->to = QImage();  // rendered again with the new colour
  update();
}

void PanelView::SetMode(ViewMode mode) {
  if (mode_ == mode) return;
  mode_ = mode;
  if (TimedPlayback* playback = Playback()) playback->SetFrameBound(FrameBound(), FrameFit());
  ScheduleRefit();
  update();
}

void PanelView::SetControlBarOn(bool on) {
  controlBar_ = on;
  UpdateBar();
  update();
}

void PanelView::SetPlayCount(int count) {
  playCount_ = count;
  if (TimedPlayback* playback = Playback()) playback->SetPlayCount(count);
}

void PanelView::SetBorder(bool on) {
  border_ = on;
  Relayout();  // the content area changes as with a new size
}

QRect PanelView::InnerRect() const { return border_ ? rect().adjusted(1, 1, -1, -1) : rect(); }

QRect PanelView::ContentArea() const {
  QRect area = InnerRect();
  if (bar_->isVisibleTo(this)) area.setBottom(std::min(area.bottom(), bar_->geometry().top() - 1));
  return area.isValid() ? area : QRect(area.topLeft(), QSize(0, 0));
}

// An image has no bar: it gets the whole panel.
ImageRequest PanelView::PictureRequest() const {
  return ImageRequest{InnerRect().size().expandedTo(QSize(1, 1)),
                      mode_ == ViewMode::Adjust ? ImageFit::Within : ImageFit::Crop};
}

LoadRequest PanelView::Request() const { return LoadRequest{PictureRequest(), FrameBound(), FrameFit()}; }

// The content area a movie will have: the bar shows with every movie while
// the control bar is on (a movie being opened does not have it yet).
QSize PanelView::FrameBound() const {
  QSize area = InnerRect().size();
  if (controlBar_) area.rheight() -= PlaybackBar::kHeight;
  return area.expandedTo(QSize(1, 1));
}

// The own-size view shows the centre of a frame, as of a picture: only that is converted.
ImageFit PanelView::FrameFit() const { return mode_ == ViewMode::Adjust ? ImageFit::Within : ImageFit::Crop; }

void PanelView::Load(const QString& name) {
  // Throws before anything changes.
  auto next = std::make_unique<LoadedMedia>(name.isEmpty() ? LoadedMedia() : TakeOrLoad(ResolveMediaPath(name), Request()));

  const bool animate = IsAnimatedEffect(effect_) && isVisible() && !ContentArea().isEmpty();
  QImage from;
  if (animate) {
    from = QImage(ContentArea().size(), QImage::Format_RGB32);
    QPainter painter(&from);
    PaintFrame(painter, QRect(QPoint(0, 0), from.size()));
  }
  EndTransition();
  content_ = std::move(next);  // the old playback stops here
  fileName_ = name;

  if (TimedPlayback* playback = Playback()) {
    playback->SetPlayCount(playCount_);
    connect(playback, &TimedPlayback::FrameReady, this, qOverload<>(&QWidget::update));
  }
  UpdateBar();
  if (animate) StartTransition(std::move(from));
  if (TimedPlayback* playback = Playback(); playback && autoPlay_) playback->Play();
  update();
}

void PanelView::UpdateBar() {
  TimedPlayback* playback = Playback();  // only movies and sounds have one
  const bool show = controlBar_ && playback;
  const QRect inner = InnerRect();
  bar_->setGeometry(inner.left(), inner.top() + inner.height() - PlaybackBar::kHeight, std::max(0, inner.width()),
                    PlaybackBar::kHeight);
  bar_->Attach(show ? playback : nullptr);
  bar_->setVisible(show);
  if (playback) playback->SetFrameBound(FrameBound(), FrameFit());
}

void PanelView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void PanelView::Relayout() {
  UpdateBar();
  if (transition_) transition_->to = QImage();
  ScheduleRefit();
  update();
}

// Decoding never runs in paint: the re-fit comes as a call of its own once
// the resizes of one layout pass are through.
void PanelView::ScheduleRefit() {
  if (refitQueued_ || Kind() != MediaKind::Image) return;
  refitQueued_ = true;
  QMetaObject::invokeMethod(this, [this] {
    refitQueued_ = false;
    RefitPicture();
  }, Qt::QueuedConnection);
}

void PanelView::RefitPicture() {
  if (Kind() != MediaKind::Image) return;
  PreparedMedia& held = content_->media;
  const ImageRequest wanted = PictureRequest();
  if (wanted.fit == held.heldFor.fit && wanted.bound == held.heldFor.bound) return;
  const QSize need = HeldSize(held.image.nativeSize, wanted.bound, wanted.fit);
  QImage& picture = held.image.picture;
  if (wanted.fit == held.heldFor.fit && need.width() <= picture.width() && need.height() <= picture.height()) {
    // Fewer pixels are needed: keep only those.
    picture = ShapePicture(std::move(picture), need, wanted.fit);
  } else if (std::optional<DecodedImage> fresh = media::RefitPicture(held, wanted)) {
    held.image = std::move(*fresh);
  }
  // A file that went away or changed leaves the panel with what it holds.
  held.heldFor = wanted;
  if (transition_) transition_->to = QImage();
  update();
}

// Pictures and movie frames alike: fitted keeping the proportions, or at the
// size held, centred.
void PanelView::PaintPicture(QPainter& painter, const QRect& area, const QImage& picture, QSize proportions) const {
  if (picture.isNull()) return;
  const QRect target = mode_ == ViewMode::Adjust ? CentredRect(FitSize(proportions, area.size()), area)
                                                 : CentredRect(picture.size(), area);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != picture.size());
  painter.drawImage(target, picture);
}

void PanelView::PaintContent(QPainter& painter, const QRect& area) {
  painter.fillRect(area, backColor_);
  if (!content_ || area.isEmpty()) return;
  painter.save();
  painter.setClipRect(area);
  switch (content_->media.kind) {
    case MediaKind::Image:
      PaintPicture(painter, area, content_->media.image.picture, content_->media.image.nativeSize);
      break;
    case MediaKind::Movie: {
      const QImage frame = content_->playback->CurrentFrame();
      PaintPicture(painter, area, frame, frame.size());
      break;
    }
    case MediaKind::Sound:
      PaintSoundPicture(painter, area, content_->displayName, backColor_);
      break;
    case MediaKind::Unknown:
      break;
  }
  painter.restore();
}

QImage PanelView::RenderContent(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintContent(painter, QRect(QPoint(0, 0), size));
  return image;
}

void PanelView::PaintFrame(QPainter& painter, const QRect& area) {
  if (!transition_) {
    PaintContent(painter, area);
    return;
  }
  Running& running = *transition_;
  QImage to = running.to;
  if (to.size() != area.size()) {
    to = RenderContent(area.size());
    // A movie goes on playing under the transition; other content stands still.
    if (Kind() != MediaKind::Movie) running.to = to;
  }
  const double fraction = TransitionClock::Instance().Fraction(running.start);
  PaintTransition(painter, area, running.effect, fraction, running.from, to, backColor_, running.seed);
}

void PanelView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (border_) {
    painter.setPen(kBorderColour);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  const QRect area = ContentArea();
  // The strip beside the bar and any part outside the content stays on the background.
  if (area.isEmpty()) {
    painter.fillRect(InnerRect(), backColor_);
    return;
  }
  PaintFrame(painter, area);
}

void PanelView::StartTransition(QImage from) {
  Running running;
  running.from = std::move(from);
  running.effect = effect_;
  running.start = TransitionClock::Instance().Now();
  running.seed = ++transitions_ * 2654435761u;
  transition_ = std::move(running);
  TransitionClock::Instance().Register(this, [this] { StepTransition(); });
}

void PanelView::StepTransition() {
  if (transition_ && TransitionClock::Instance().Fraction(transition_->start) >= 1.0) EndTransition();
  update();
}

void PanelView::EndTransition() {
  transition_.reset();
  TransitionClock::Instance().Unregister(this);
}

}  // namespace media
