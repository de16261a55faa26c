#include "random.h"

#include <chrono>
#include <random>

namespace Main
{

namespace
{

class HasardHorloge final : public Hasard
{
public:
    void reseed() override
    {
        gen_.seed(static_cast<std::mt19937::result_type>(
            std::chrono::steady_clock::now().time_since_epoch().count()));
    }

    // 24 random bits scaled by 2^-24: exact in a float, and at most 1 − 2^-24,
    // so 22 × u never reaches 22.
    float next() override { return static_cast<float>(gen_() >> 8) * 0x1p-24f; }

private:
    std::mt19937 gen_{std::random_device{}()};
};

HasardHorloge horloge;
Hasard *courant = &horloge;

} // namespace

Hasard &hasard()
{
    return *courant;
}

void sethasard(Hasard *h)
{
    courant = h ? h : &horloge;
}

int tire22()
{
    const int n = static_cast<int>(22.0f * hasard().next());
    // A generator that broke its contract must not send a slot out of range.
    return n < 0 ? 0 : (n > 21 ? 21 : n);
}

} // namespace Main
