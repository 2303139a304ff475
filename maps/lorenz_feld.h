// One step of the Lorenz map at G vectors of points, and k steps of many
// points in such groups: the same for every vector width. Each vector
// translation unit includes this inside its anonymous namespace, after the
// kernel (maps/lorenz_kern.h) and its own
//   Vektor                  the register type, spuren doubles wide
//   VG<G>, Marken<G>        G vectors of values, of marks (lanes for the slow path)
//   Zerlegen, Skalieren, Runden   the width's bit handling and table lookups
//   Laden, Speichern        aligned load and store

// One step of the Lorenz map at G times spuren points.
template <int G, bool grosses_a>
ZYKLOR_KERN_INLINE void LorenzG(const LorenzParameter& par, Vektor* x) {
    Marken<G> schlecht;
    VG<G> e, m, r, tab_h, tab_l;
    Zerlegen<G>(x, schlecht, e, m, r, tab_h, tab_l);
    VG<G> frueh;
    const Paar<VG<G>> t =
        LorenzLogSchnell<grosses_a>(e, m, r, tab_h, tab_l, Konst(e, par.a256), &frueh);
    VG<G> nd, skala, vz, eh, el;
    Skalieren<G>(par, x, frueh, schlecht, nd, skala, vz, eh, el);
    VG<G> gross;
    const Paar<VG<G>> y =
        LorenzExpSchnell(t.h, t.l, nd, eh, el, Konst(e, par.mb), skala, vz, &gross);
    Runden<G>(par, x, y.h, y.l, gross, schlecht);
}

// k steps of n <= V * spuren points in one group of V vectors, its last
// vector filled up with copies of the first point. schritt is called with
// the group and its number of vectors as a type (std::integral_constant).
template <int V, class F>
ZYKLOR_KERN_INLINE void Gruppe(F& schritt, int32_t k, double* werte, int32_t n) {
    constexpr int32_t gruppe = V * spuren;
    alignas(64) double y[gruppe];
    for (int32_t i = 0; i < gruppe; ++i) y[i] = werte[i < n ? i : 0];
    Vektor v[V];
    for (int g = 0; g < V; ++g) v[g] = Laden(y + spuren * g);
    for (int32_t s = 0; s < k; ++s) schritt(v, std::integral_constant<int, V>{});
    for (int g = 0; g < V; ++g) Speichern(y + spuren * g, v[g]);
    for (int32_t i = 0; i < n; ++i) werte[i] = y[i];
}

// The last n < V * spuren points in as few vectors as hold them: a group
// short of vectors is as fast as a full one where the chains' latency
// bounds it, so a fuller group is no loss, and fewer lanes are computed
// twice (pieces of sixteen points in groups of 64 lanes were 48 copies).
template <int V, class F>
void Rest(F& schritt, int32_t k, double* werte, int32_t n) {
    if constexpr (V > 1) {
        if (n <= (V - 1) * spuren) return Rest<V - 1>(schritt, k, werte, n);
    }
    Gruppe<V>(schritt, k, werte, n);
}

// k steps of every point in groups of G vectors, the rest in one shorter
// group.
template <int G, class F>
void Feld(F schritt, int32_t k, double* werte, int32_t anzahl) {
    constexpr int32_t gruppe = G * spuren;
    int32_t anfang = 0;
    for (; anzahl - anfang >= gruppe; anfang += gruppe)
        Gruppe<G>(schritt, k, werte + anfang, gruppe);
    if (anfang < anzahl) Rest<G>(schritt, k, werte + anfang, anzahl - anfang);
}

// k steps of each point, in groups of G vectors.
template <int G>
void LorenzFeldVektor(const LorenzParameter& p, int32_t k, double* werte, int32_t anzahl) {
    if (!p.schnell) {
        // a or b outside the fast path's range: every value is the slow path's.
        LorenzFeldPortabel(p, k, werte, anzahl);
        return;
    }
    if (p.gross)
        Feld<G>([&p](Vektor* x, auto v) { LorenzG<decltype(v)::value, true>(p, x); }, k, werte,
                anzahl);
    else
        Feld<G>([&p](Vektor* x, auto v) { LorenzG<decltype(v)::value, false>(p, x); }, k, werte,
                anzahl);
}
