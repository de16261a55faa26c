#pragma once

#include <QWidget>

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
// window is sized and placed by the program to cover the work area of its
// screen, frame included, with its minimum and maximum sizes both set to
// that size. The controls keep their places from the top-left corner.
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

private:
    // Fixes the size and place that cover the work area.
    void couvre();

    bool fermable_;
};

} // namespace Main
