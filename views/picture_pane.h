// The right-hand pane of the main window: the study's pictures (the characteristic's graph
// and the views that join it), one in front at a time, on tabs. Each picture is a view of its
// own (CQxView) with the command that brings it to the front; the frame shows that command in
// its menu and tool bar once the picture is there. The tabs carry an icon and their caption,
// or the icon alone (the caption in its tool tip) where the pane is too narrow for the
// captions: a caption is never cut.
#pragma once

#include <QIcon>
#include <QMetaType>
#include <QString>
#include <QTabWidget>
#include <vector>

namespace qx {

class CQxView;

class CPicturePane : public QTabWidget {
    Q_OBJECT
public:
    explicit CPicturePane(QWidget* parent = nullptr);
    ~CPicturePane() override;

    // Takes view (its widget becomes a child of the pane) onto a new tab with the caption,
    // brought to the front by command. False, with nothing taken, when the command already
    // has a picture or the view is already here.
    bool AddPicture(CQxView* view, const QString& caption, int command);

    // The picture in front, or none.
    CQxView* CurrentPicture() const;
    // The picture that command brings to the front, or none.
    CQxView* Picture(int command) const;
    // The command of a picture here, or 0.
    int CommandOf(const CQxView* view) const;
    // Every picture in tab order.
    std::vector<CQxView*> Pictures() const;

    // Brings the picture of command to the front; false when there is none.
    bool ShowPicture(int command);

    // The icon on the tab of command's picture.
    void SetPictureIcon(int command, const QIcon& icon);
    // Whether the tabs show their captions (else their icons alone).
    bool ShowsCaptions() const { return m_bCaptions; }

protected:
    void resizeEvent(QResizeEvent* event) override;

signals:
    // Another picture came to the front (a tab chosen, or ShowPicture).
    void pictureShown(qx::CQxView* picture);

private:
    struct Entry {
        CQxView* view;
        QWidget* widget; // the view's, to know it when it goes
        int command;
        QString caption;
    };
    // The captions on the tabs where they all fit, else the icons alone (when every tab has
    // one).
    void UpdateCaptions();

    std::vector<Entry> m_pictures;
    bool m_bCaptions = true;
};

} // namespace qx

Q_DECLARE_METATYPE(qx::CQxView*)
