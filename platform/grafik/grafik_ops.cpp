// The list of drawing operations, with the owner of every pixel: the
// operation that painted it last. An operation that owns no pixel any more
// cannot be seen and is dropped when the list is tidied.
#include "grafik/grafik_ops.h"

#include <algorithm>

#include "grafik_intern.h"

bool gr_ops_an = false;

namespace {

constexpr int32_t niemand = -1;

std::vector<GrOp> ops;
std::vector<uint32_t> besitz;   // per op: the pixels it painted last (apart: a dense, hot array)
std::vector<int32_t> besitzer;  // gr_hoehe * gr_breite op indices
int32_t aktuell = niemand;
uint32_t texte = 0;  // text calls so far
uint32_t text_jetzt = 0;  // the one being drawn (0: none), its character:
uint16_t zeichen_jetzt = 0;
uint8_t code_jetzt = 0;
size_t unsichtbar = 0;  // ops that own nothing (counted when the next begins)

// Drops the unseen operations and renumbers the owners.
void Aufraeumen() {
    std::vector<int32_t> neu_nr(ops.size(), niemand);
    size_t n = 0;
    for (size_t i = 0; i < ops.size(); ++i) {
        if (besitz[i] == 0) continue;
        neu_nr[i] = static_cast<int32_t>(n);
        besitz[n] = besitz[i];
        ops[n++] = ops[i];
    }
    ops.resize(n);
    besitz.resize(n);
    for (int32_t& b : besitzer)
        if (b != niemand) b = neu_nr[static_cast<size_t>(b)];
    unsichtbar = 0;
}

}  // namespace

void gr_ops_leeren() {
    ops.clear();
    besitz.clear();
    aktuell = niemand;
    unsichtbar = 0;
    if (gr_ops_an) std::fill(besitzer.begin(), besitzer.end(), niemand);
}

void gr_ops_aufzeichnen(bool an) {
    gr_ops_an = an;
    besitzer.assign(an ? size_t(gr_breite) * gr_hoehe : 0, niemand);
    gr_ops_leeren();
}

void gr_op_beginnen(const GrOp& op) {
    if (aktuell != niemand && besitz[static_cast<size_t>(aktuell)] == 0) ++unsichtbar;
    // Tidied rarely: each time costs a pass over every pixel.
    if (unsichtbar > (size_t{1} << 16) && unsichtbar * 2 > ops.size()) Aufraeumen();
    ops.push_back(op);
    besitz.push_back(0);
    aktuell = static_cast<int32_t>(ops.size() - 1);
}

GrOp gr_op_vorlage(GrOp::Art art) {
    const GrFenster f = gr_clipfenster();
    GrOp op{};
    op.art = art;
    op.farbe = static_cast<uint8_t>(gr_zustand.farbe);
    op.clip_links = f.links, op.clip_oben = f.oben, op.clip_rechts = f.rechts,
    op.clip_unten = f.unten;
    op.text_nr = text_jetzt, op.zeichen_nr = zeichen_jetzt, op.code = code_jetzt;
    return op;
}

void gr_zeichen_beginnen(int nr, unsigned char code) {
    if (nr == 0 && ++texte == 0) ++texte;  // 0 is no text
    text_jetzt = texte;
    zeichen_jetzt = static_cast<uint16_t>(nr & 0xFFFF);
    code_jetzt = code;
}

void gr_text_beenden() {
    text_jetzt = 0, zeichen_jetzt = 0, code_jetzt = 0;
}

void gr_ops_besitz(int64_t x, int64_t y) {
    if (aktuell == niemand) return;  // drawn before any operation began: nothing to own it
    int32_t& b = besitzer[static_cast<size_t>(y) * gr_breite + static_cast<size_t>(x)];
    if (b == aktuell) return;
    if (b != niemand && --besitz[static_cast<size_t>(b)] == 0) ++unsichtbar;
    b = aktuell;
    ++besitz[static_cast<size_t>(aktuell)];
}

GrOpsStand gr_ops_nehmen() {
    GrOpsStand stand{std::move(ops), std::move(besitz), std::move(besitzer), aktuell, unsichtbar};
    ops.clear();
    besitz.clear();
    besitzer.assign(gr_ops_an ? size_t(gr_breite) * gr_hoehe : 0, niemand);
    aktuell = niemand;
    unsichtbar = 0;
    return stand;
}

void gr_ops_zurueckgeben(GrOpsStand&& stand) {
    ops = std::move(stand.ops);
    besitz = std::move(stand.besitz);
    besitzer = std::move(stand.besitzer);
    aktuell = stand.aktuell;
    unsichtbar = stand.unsichtbar;
}

std::vector<GrOp> gr_ops() {
    std::vector<GrOp> sichtbar;
    for (size_t i = 0; i < ops.size(); ++i)
        if (besitz[i] > 0) sichtbar.push_back(ops[i]);
    return sichtbar;
}
