#include "platform/media/PanelView.h"

#include <QFileInfo>
#include <QPainter>
#include <QResizeEvent>
#include <string>

#include "platform/media/ImageHeader.h"
#include "platform/media/ImageFile.h"
#include "platform/media/MediaCodecs.h"
#include "platform/media/PictureGeometry.h"
#include "platform/media/PlaybackBar.h"
#include "platform/media/RegularFile.h"
#include "platform/media/SoundPicture.h"
#include "platform/media/TimedPlayback.h"
#include "platform/media/Transition.h"
#include "platform/vcl/Exception.h"

namespace media {

struct PanelView::Content {
  MediaKind kind = MediaKind::Unknown;
  QString path;         // the file-system path that was opened
  QString displayName;  // the file's own name, for the sound picture
  std::string format;   // the image's demuxer name
  DecodedImage image;
  ImageRequest heldFor;  // what `image` was decoded for
  std::unique_ptr<TimedPlayback> playback;
};

namespace {

const QColor kBorderColour(128, 128, 128);

}  // namespace

PanelView::PanelView(QWidget* parent) : QWidget(parent), bar_(new PlaybackBar(this)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  bar_->hide();
}

PanelView::~PanelView() { TransitionClock::Instance().Unregister(this); }

MediaKind PanelView::Kind() const { return content_ ? content_->kind : MediaKind::Unknown; }

TimedPlayback* PanelView::Playback() const { return content_ ? content_->playback.get() : nullptr; }

QSize PanelView::HeldPictureSize() const {
  return content_ && content_->kind == MediaKind::Image ? content_->image.picture.size() : QSize();
}

void PanelView::SetBackColor(const QColor& color) {
  backColor_ = color;
  if (transition_) transition_->to = QImage();  // rendered again with the new colour
  update();
}

void PanelView::SetMode(ViewMode mode) {
  if (mode_ == mode) return;
  mode_ = mode;
  if (TimedPlayback* playback = Playback()) playback->SetFrameBound(FrameBound());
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

ImageRequest PanelView::RequestFor(QSize area) const {
  return ImageRequest{area.expandedTo(QSize(1, 1)), mode_ == ViewMode::Adjust ? ImageFit::Within : ImageFit::Crop};
}

// The content area a movie will have: the bar shows with every movie while
// the control bar is on (a movie being opened does not have it yet).
QSize PanelView::FrameBound() const {
  if (mode_ == ViewMode::Normal) return QSize(kMaxImageSide, kMaxImageSide);
  QSize area = InnerRect().size();
  if (controlBar_) area.rheight() -= PlaybackBar::kHeight;
  return area.expandedTo(QSize(1, 1));
}

std::unique_ptr<PanelView::Content> PanelView::OpenContent(const QString& name) const {
  auto content = std::make_unique<Content>();
  if (name.isEmpty()) return content;
  content->path = ResolveMediaPath(name);
  content->displayName = QFileInfo(name).fileName();
  const ProbeResult probe = Codecs().ProbeFile(content->path);
  content->kind = probe.kind;
  content->format = probe.format;
  if (probe.kind == MediaKind::Image) {
    if (!Codecs().IsDecodableImageFormat(probe.format)) {
      throw Exception("Cannot load " + QuotedFileName(content->path) + ": not a picture this program decodes");
    }
    // An image has no bar: it gets the whole panel.
    content->heldFor = RequestFor(InnerRect().size());
    content->image = DecodeImageFile(content->path, probe.format, content->heldFor);
  } else {
    content->playback = TimedPlayback::Open(content->path, probe.kind, FrameBound());
  }
  return content;
}

void PanelView::Load(const QString& name) {
  std::unique_ptr<Content> next = OpenContent(name);  // throws before anything changes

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
  if (playback) playback->SetFrameBound(FrameBound());
}

void PanelView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void PanelView::Relayout() {
  UpdateBar();
  if (transition_) transition_->to = QImage();
  update();
}

void PanelView::FitPicture(Content& content, QSize area) {
  const ImageRequest wanted = RequestFor(area);
  if (wanted.fit == content.heldFor.fit && wanted.bound == content.heldFor.bound) return;
  const QSize need = HeldSize(content.image.nativeSize, wanted.bound, wanted.fit);
  QImage& picture = content.image.picture;
  if (wanted.fit == content.heldFor.fit && need.width() <= picture.width() && need.height() <= picture.height()) {
    // Fewer pixels are needed: keep only those.
    picture = ShapePicture(std::move(picture), need, wanted.fit);
  } else {
    try {
      content.image = DecodeImageFile(content.path, content.format, wanted);
    } catch (const Exception&) {
      // The file went away or changed: the panel goes on with what it holds.
    }
  }
  content.heldFor = wanted;
}

void PanelView::PaintContent(QPainter& painter, const QRect& area) {
  painter.fillRect(area, backColor_);
  if (!content_ || area.isEmpty()) return;
  painter.save();
  painter.setClipRect(area);
  switch (content_->kind) {
    case MediaKind::Image: {
      FitPicture(*content_, area.size());
      const QImage& picture = content_->image.picture;
      if (picture.isNull()) break;
      if (mode_ == ViewMode::Adjust) {
        const QRect target = CentredRect(FitSize(content_->image.nativeSize, area.size()), area);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != picture.size());
        painter.drawImage(target, picture);
      } else {
        painter.drawImage(CentredRect(picture.size(), area).topLeft(), picture);
      }
      break;
    }
    case MediaKind::Movie: {
      const QImage frame = content_->playback ? content_->playback->CurrentFrame() : QImage();
      if (frame.isNull()) break;
      if (mode_ == ViewMode::Adjust) {
        const QRect target = CentredRect(FitSize(frame.size(), area.size()), area);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != frame.size());
        painter.drawImage(target, frame);
      } else {
        painter.drawImage(CentredRect(frame.size(), area).topLeft(), frame);
      }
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
