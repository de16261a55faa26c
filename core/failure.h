#pragma once

#include <QString>

class QFileDevice;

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

// Why an operation on `f` failed, in French, from the error number that the
// failing call left (pass errno right after it), else from what the file's
// name points at, else in the system's own words.
QString raison(const QFileDevice &f, int err);
// The same for a failed system call on the file named `fichier`.
QString raison(const QString &fichier, int err);

} // namespace Main
