#pragma once

#include "sourcetext.h"

namespace Outil
{

// The store's bytes: each paragraph cut at word boundaries into lines of at
// most Main::taillephrase bytes, one record per line, keys in ascending order
// and `rang` counting a key's lines from 1. The paragraphs are those that
// lissource accepted, so every word fits a line and is Windows-1252.
QByteArray enfiches(const Paragraphes &paragraphes);

} // namespace Outil
