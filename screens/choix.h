#pragma once

#include "window.h"

#include <array>

class QButtonGroup;
class QPlainTextEdit;
class QRadioButton;

namespace Main
{

class Caption;
class Picture;

// The menu, the first window shown: three options (the help page, the card
// table, the end), the help box over the right picture, two pictures and
// two labels.
class Choix : public Window
{
    Q_OBJECT
public:
    Choix();

    // Sets option i off without raising its click.
    void eteint(int i);

    std::array<QRadioButton *, 3> Option1{};
    QButtonGroup *groupe = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    Caption *Label1 = nullptr;
    Caption *Label2 = nullptr;
    Picture *Image1 = nullptr;
    Picture *Image2 = nullptr;

    // Run once, when the window is made.
    void Load();

private:
    void Option1_Click(int index);
};

} // namespace Main
