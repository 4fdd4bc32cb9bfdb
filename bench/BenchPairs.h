#pragma once

// Pairs of benchmarks: ours and the stock Qt anchor it is compared with,
// matched by a key. Each side labels its runs; the benchmark main prints
// every pair with its ratio (ours / anchor) and the anchor's configuration
// once all benchmarks ran. An anchor marked as a footnote is an extra, less
// favourable configuration of the stock side, printed under the headline.

#include <benchmark/benchmark.h>

#include <QString>

namespace Orvane::Bench {

inline void Ours(benchmark::State& state, const QString& key)
{
    state.SetLabel(QStringLiteral("ours: %1").arg(key).toStdString());
}

// `key` may name several pairs, separated by " ; ".
inline void Anchor(benchmark::State& state, const QString& key, const QString& configuration, bool footnote = false)
{
    state.SetLabel(QStringLiteral("%1: %2 | %3")
                       .arg(footnote ? QStringLiteral("anchor footnote") : QStringLiteral("anchor"), key, configuration)
                       .toStdString());
}

} // namespace Orvane::Bench
