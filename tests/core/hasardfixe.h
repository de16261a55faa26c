// Generators for the tests: a seeded one that counts its reseeds, and one
// that replays a list of values.
#pragma once

#include "random.h"

#include <random>
#include <vector>

class HasardFixe : public Main::Hasard
{
public:
    explicit HasardFixe(unsigned graine = 1) : gen_(graine) {}
    void reseed() override { ++reseeds; }
    float next() override
    {
        ++tirages;
        return float(gen_() >> 8) * 0x1p-24f;
    }
    int reseeds = 0;
    int tirages = 0;

private:
    std::mt19937 gen_;
};

class HasardListe : public Main::Hasard
{
public:
    explicit HasardListe(std::vector<float> v) : valeurs_(std::move(v)) {}
    void reseed() override {}
    float next() override { return valeurs_.at(i_++ % valeurs_.size()); }

private:
    std::vector<float> valeurs_;
    std::size_t i_ = 0;
};
