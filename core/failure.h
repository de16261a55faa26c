#pragma once

#include <QString>

namespace Main
{

// A file that cannot be opened, read or written, or a damaged meaning store.
// The core never ends the program itself: it throws this, and the caller
// shows the message and ends the run.
class Echec
{
public:
    explicit Echec(QString message) : texte_(std::move(message)) {}
    const QString &message() const { return texte_; }

private:
    QString texte_;
};

} // namespace Main
