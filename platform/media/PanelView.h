// The widget of a media panel: shows a picture, a movie or a sound on the
// background colour, animates the change from one file to the next, and
// carries the playback bar of movies and sounds.
//
// The panel only paints what the load layer (MediaLoad) hands it. A picture
// is kept at the size it is shown at: when the panel's size or view style
// changes, a queued re-fit asks the load layer for the picture at the new
// size, and paint shows the held one scaled meanwhile. Movies and sounds
// play through TimedPlayback, whose frames arrive as queued signals.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/media/ImageDecoder.h"
#include "platform/media/MediaKind.h"
#include "platform/media/MediaLoad.h"
#include "platform/media/TransitionClock.h"

namespace media {

class PlaybackBar;
class TimedPlayback;

enum class ViewMode { Normal = 0, Adjust = 1 };

class PanelView : public QWidget {
  Q_OBJECT

 public:
  explicit PanelView(QWidget* parent = nullptr);
  ~PanelView() override;

  // Loads `name` (relative names against the current directory) before
  // returning, taking a result decoded ahead when one is ready for it, and
  // animates to it with the current effect. The empty name
  // stops playback and shows the background alone. Throws Exception when
  // the file cannot be loaded; the panel then keeps what it showed.
  void Load(const QString& name);
  const QString& FileName() const { return fileName_; }
  MediaKind Kind() const;

  QColor BackColor() const { return backColor_; }
  void SetBackColor(const QColor& color);
  int Effect() const { return effect_; }
  void SetEffect(int effect) { effect_ = effect; }
  ViewMode Mode() const { return mode_; }
  void SetMode(ViewMode mode);
  bool ControlBarOn() const { return controlBar_; }
  void SetControlBarOn(bool on);
  bool AutoPlay() const { return autoPlay_; }
  void SetAutoPlay(bool on) { autoPlay_ = on; }
  int PlayCount() const { return playCount_; }
  void SetPlayCount(int count);
  void SetBorder(bool on);

  bool InTransition() const { return transition_.has_value(); }
  // The pixels the panel keeps for the picture it shows (null when none).
  QSize HeldPictureSize() const;
  // What a picture written now is decoded for: the panel's present size and view style.
  LoadRequest Request() const;
  TimedPlayback* Playback() const;
  PlaybackBar* Bar() const { return bar_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Running {
    QImage from;
    QImage to;  // the new content, kept while it stands still
    int effect = 0;
    TransitionClock::TimePoint start;
    std::uint32_t seed = 0;
  };

  QRect InnerRect() const;
  QRect ContentArea() const;
  ImageRequest PictureRequest() const;
  QSize FrameBound() const;
  ImageFit FrameFit() const;
  void Relayout();
  void ScheduleRefit();
  void RefitPicture();
  void PaintPicture(QPainter& painter, const QRect& area, const QImage& picture, QSize proportions) const;
  void PaintContent(QPainter& painter, const QRect& area);
  void PaintFrame(QPainter& painter, const QRect& area);
  QImage RenderContent(QSize size);
  void StartTransition(QImage from);
  void StepTransition();
  void EndTransition();
  void UpdateBar();

  QString fileName_;
  std::unique_ptr<LoadedMedia> content_;
  bool refitQueued_ = false;
  std::optional<Running> transition_;
  PlaybackBar* bar_;
  QColor backColor_ = Qt::black;
  int effect_ = 0;
  ViewMode mode_ = ViewMode::Adjust;
  bool controlBar_ = false;
  bool autoPlay_ = true;
  int playCount_ = 1;
  bool border_ = false;
  std::uint32_t transitions_ = 0;
};

}  // namespace media
