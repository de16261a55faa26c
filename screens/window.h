#pragma once

#include <QWidget>

namespace Main
{

// What the three windows have in common: black, a caption, the program's
// icon, a title bar with no minimize or maximize box, opened maximized.
// `Choix` and `Tirage` carry a close box that ends the program as "Fin"
// does, so that no way of leaving loses the shuffled deck; `Tir3` carries
// none and ignores a close request.
class Window : public QWidget
{
    Q_OBJECT
public:
    Window(const QString &titre, bool fermable);

    // Shows the window maximized; it keeps its controls as they were. Each
    // window is first given its design size, which holds all its controls,
    // for a window manager that will not maximize a window without a
    // maximize box.
    void montre();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool fermable_;
};

} // namespace Main
