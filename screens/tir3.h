#pragma once

#include "window.h"

#include <array>

class QPlainTextEdit;

namespace Main
{

class Caption;
class Picture;
class RedButton;

// The result window: the pictures of the three cards drawn, the names of
// their places, the reading box and "OK". It has no close box.
// A click on a picture shows the reading of its card in its place; "OK"
// starts the next consultation on the card table.
class Tir3 : public Window
{
    Q_OBJECT
public:
    Tir3();

    RedButton *Command1 = nullptr; // "OK"
    QPlainTextEdit *Text1 = nullptr;
    Caption *Label1 = nullptr;
    Caption *Label2 = nullptr;
    Caption *Label3 = nullptr;
    // Image[1] to Image[3], the places of the spread; slot 0 is unused.
    std::array<Picture *, 4> Image{};

    // Key text and found flag of the last lookup of a reading.
    QString txtcle;
    qint16 trouve = 0;

private:
    void Command1_Click();
    void Image_Click(int k);
};

} // namespace Main
