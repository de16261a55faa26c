// The random generator shared by the shuffle and the automatic draw.
//
// The shuffle reseeds it from the clock at every call; "Auto" only draws from
// it, so its draws continue the sequence that the last shuffle began. Tests
// put a generator of their own in its place.
#pragma once

namespace Main
{

class Hasard
{
public:
    virtual ~Hasard() = default;
    virtual void reseed() = 0;
    // A value uniform in [0, 1); never 1.
    virtual float next() = 0;
};

// The generator in use.
Hasard &hasard();

// Puts `h` in place of the generator in use; nullptr puts the clock-seeded
// generator back. The caller keeps ownership of `h`.
void sethasard(Hasard *h);

// floor(22 × u) for a fresh value u: a whole number from 0 to 21.
int tire22();

} // namespace Main
