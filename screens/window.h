#pragma once

#include <QRect>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace Main
{

// What the three windows have in common: black, a caption, the program's
// icon, a title bar with no minimize or maximize box, as large as a
// maximized window and of fixed size. `Choix` and `Tirage` carry a close
// box that ends the program as "Fin" does, so that no way of leaving loses
// the shuffled deck; `Tir3` carries none and ignores a close request.
//
// Window managers do not keep a window of fixed size maximized, and let the
// user restore and resize a window that they have maximized. So each
// window is sized and placed by the program so that its frame covers the
// work area of its screen, with its minimum and maximum sizes both set to
// its size. The controls keep their places from the top-left corner.
//
// Managers differ in where they put a window for a place asked, and some
// let the user move, resize or maximize it all the same. So once the
// manager has acted (the window shown, moved, resized or its state
// changed, then a short calm with no mouse button held), the window looks
// at where its frame really is (fenetrex.h); when the frame does not cover
// the work area, it asks again for the place corrected by what the manager
// did with the last one. It never insists: after a few requests that leave
// the frame out of place it gives up until the manager or the user moves
// it elsewhere, so a manager that answers every request its own way costs
// nothing at rest.
class Window : public QWidget
{
    Q_OBJECT
public:
    Window(const QString &titre, bool fermable);

    // Shows the window at the place and size that cover the work area of its
    // screen; it keeps its controls as they were.
    void montre();

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Takes a hidden window out of the maximized and full-screen states.
    void normal();
    // Asks for the size and place that cover the work area, from what the
    // manager is known to do.
    void couvre();
    // Looks at the window once the manager has acted.
    void guette();
    void verifie();
    // Counts one more request to the manager; false once the window has made
    // as many as it may.
    bool essaie();

    bool fermable_;
    QTimer calme_;
    // The place last asked for, and the frame before it, while the manager
    // has not been seen answering it.
    std::optional<QRect> demande_;
    QRect avant_;
    // Requests made since the window was last in place.
    int essais_ = 0;
    int parmontre_ = 0;
    // Whether the manager has been asked to take back its maximizing, and
    // whether it has maximized the window since it was last shown.
    bool renormal_ = false;
    bool plein_ = false;
    // Whether the window has not been looked at since it was shown.
    bool premier_ = false;
    // The frame left where the last requests left it.
    std::optional<QRect> abandon_;
};

} // namespace Main
