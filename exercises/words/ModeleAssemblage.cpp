/*
 * Holds the rules and geometry of a word-assembly page, without touching a widget.
 * LitPageAssemblage turns the page's keys into words and intruders, and Construit lays out pieces
 * and destinations from them and the measures given. DeposeSur and DeposeFond then move pieces,
 * PageRemplie tells when a check makes sense, and Verifie or Corrige judges the destinations by
 * where the pieces lie. Position is the only link between a piece and a destination: no table
 * records the drops. Verdicts are counted in a ComptePage, which FinDePageAbandon turns into a
 * score.
 */
#include "exercises/words/ModeleAssemblage.h"

#include "core/Nombres.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Lengths are in twips. kHautPieces and the two gaps after it serve both Construit and
// BasPiecesMinimal, whose estimate holds only while both lay rows by the same rule.
constexpr int kHautPieces = 3300;
constexpr int kEcartRangees = 200;
constexpr int kEcartPieces = 100;
constexpr int kEcartDestination = 50;
constexpr int kTolerance = 20;
constexpr int kEcartAlignement = 50;
constexpr int kMargeDestination = 60;

// Callers compute in double and round once here, so integer division does not drop fractions on
// the way.
int R(double x)
{
    return Arrondi(x);
}

// The x of the columns: centred, two columns, three columns.
struct Colonnes {
    int centre, g2a, g2b, g3a, g3b, g3c;
};
Colonnes ColonnesDe(const MesuresAssemblage& m)
{
    // The space left over is shared equally between the frames and the two edges. With 12000
    // inside and frames of 2400: centre 4800; two columns at 2400 and 7200; three at 1200, 4800
    // and 8400, which again leaves 1200 on the right.
    const int sw = m.largeurInterieure;
    const int fw = m.largeurCadre;
    const int g2 = R((sw - 2.0 * fw) / 3);
    const int g3 = R((sw - 3.0 * fw) / 4);
    return {R((sw - fw) / 2.0), g2, R(2.0 * g2 + fw), g3, R(2.0 * g3 + fw), R(3.0 * g3 + 2.0 * fw)};
}

// The texts of the pieces of a page of type A or B before the shuffle: the whole words, then
// the syllables of the others set aside, then the intruders.
QStringList TextesPieces(const PageAssemblage& page)
{
    // Construit and BasPiecesMinimal both take their pieces from here, so they agree on the count.
    // The words "ma/man" and "chat" with the intruder "lo" give "chat", "ma", "man", "lo".
    QStringList mots;
    QStringList syllabes;
    for (const MotAssemblage& mot : page.mots) {
        if (!mot.texte.contains(QLatin1Char('/')))
            mots.append(mot.texte);
        else
            for (const QString& s : mot.texte.split(QLatin1Char('/')))
                if (!s.trimmed().isEmpty())
                    syllabes.append(s);
    }
    return mots + syllabes + page.intrus;
}

} // namespace

// The result, "maman" for "ma/man", is the tag a destination is judged against.
QString MotSansBarres(const QString& mot)
{
    return QString(mot).remove(QLatin1Char('/'));
}

PageAssemblage LitPageAssemblage(const ClesPage& cles)
{
    PageAssemblage p;
    // Only the first character counts, and its case matters; anything but A to D gives Aucun, for
    // which Construit builds nothing.
    const QString type = cles.Texte("Flag.TypeExo").left(1);
    p.type = type == QLatin1String("A")   ? TypeAssemblage::A
        : type == QLatin1String("B")      ? TypeAssemblage::B
        : type == QLatin1String("C")      ? TypeAssemblage::C
        : type == QLatin1String("D")      ? TypeAssemblage::D
                                          : TypeAssemblage::Aucun;
    int nombre = cles.Entier(Cle(QString(), QStringLiteral("Texte.NbMots")), 6);
    // A count outside 1 to 6 falls back to 6, the most the placement functions handle: 0 and 9
    // both read six keys.
    if (nombre <= 0 || nombre > 6)
        nombre = 6;
    for (int n = 1; n <= nombre; ++n) {
        const QString texte = cles.Ligne(Cle(QStringLiteral("Texte.Mot%1").arg(n)));
        // Empty words are skipped, so the list closes up while numero keeps the key's number. With
        // only words 1 and 3 filled, the page has two words, numbered 1 and 3, and is laid out for
        // two.
        if (texte.isEmpty())
            continue;
        MotAssemblage mot;
        mot.texte = texte;
        mot.numero = n;
        mot.image = cles.Fichier(Cle(QStringLiteral("Data.ImageFichier%1").arg(n)));
        mot.son.fichier = cles.Fichier(Cle(QStringLiteral("Data.SonFichier%1").arg(n)));
        mot.son.volumeGauche = cles.Entier(Cle(QStringLiteral("Data.SonVolG%1").arg(n)));
        mot.son.volumeDroit = cles.Entier(Cle(QStringLiteral("Data.SonVolD%1").arg(n)));
        p.mots.append(mot);
    }
    if (cles.Booleen(Cle(QString(), QStringLiteral("Flag.Intrus"))))
        for (const QString& i : cles.Ligne("Texte.Intrus").split(QLatin1Char('/')))
            if (!i.trimmed().isEmpty())
                p.intrus.append(i);
    p.sons = cles.Booleen(Cle(QString(), QStringLiteral("Flag.Son")));
    return p;
}

// Gives one slot per word, upper row first. Five words put three pictures above and two below, the
// latter on the two-column grid. A count outside 1 to 6 gives no slot, and Construit then makes no
// destination.
QList<EmplacementImage> EmplacementsMotsGlisser(int mots, const MesuresAssemblage& m)
{
    const Colonnes c = ColonnesDe(m);
    const int haut = R(m.yConsigne + 200.0);
    const int bas = R(m.yConsigne + 4320.0);
    // Upper pictures have their destination below and lower ones above, so the destinations of
    // both rows face the middle of the page.
    const auto h = [&](int x) { return EmplacementImage{x, haut, true}; };
    const auto b = [&](int x) { return EmplacementImage{x, bas, false}; };
    switch (mots) {
    case 1: return {h(c.centre)};
    case 2: return {h(c.centre), b(c.centre)};
    case 3: return {h(c.g2a), h(c.g2b), b(c.centre)};
    case 4: return {h(c.g2a), h(c.g2b), b(c.g2a), b(c.g2b)};
    case 5: return {h(c.g3a), h(c.g3b), h(c.g3c), b(c.g2a), b(c.g2b)};
    case 6: return {h(c.g3a), h(c.g3b), h(c.g3c), b(c.g3a), b(c.g3b), b(c.g3c)};
    default: return {};
    }
}

// The first slot is the word to rebuild; the others are the model words that supply the syllables.
QList<EmplacementImage> EmplacementsReconstitue(int mots, const MesuresAssemblage& m)
{
    const Colonnes c = ColonnesDe(m);
    const int haut = R(m.yConsigne + 200.0);
    const int bas = R(m.yConsigne + 4320.0);
    const auto h = [&](int x) { return EmplacementImage{x, haut, true}; };
    const auto b = [&](int x) { return EmplacementImage{x, bas, false}; };
    const EmplacementImage premier{c.centre, R(m.yConsigne + 3800.0), false};
    switch (mots) {
    case 1: return {premier};
    // Two words: the model word centred in the upper row.
    case 2: return {premier, h(c.centre)};
    case 3: return {premier, h(c.g2a), h(c.g2b)};
    case 4: return {premier, h(c.g3a), h(c.g3b), h(c.g3c)};
    // The lower row skips its middle column, which has the same x as the centre and is taken by
    // the first slot.
    case 5: return {premier, h(c.g2a), h(c.g2b), b(c.g3a), b(c.g3c)};
    case 6: return {premier, h(c.g3a), h(c.g3b), h(c.g3c), b(c.g3a), b(c.g3c)};
    default: return {};
    }
}

void PlateauAssemblage::Vide()
{
    // Construit starts with this, so nothing of the previous page stays in the lists or in the
    // word count.
    pieces.clear();
    destinations.clear();
    type_ = TypeAssemblage::Aucun;
    nombreMots_ = 0;
}

int PlateauAssemblage::BasPieces() const
{
    int bas = 0;
    // QRect::bottom() is the last row inside, hence the + 1: a piece at 3300 with height 400 ends
    // at 3700. Hidden pieces count too, and an empty board gives 0.
    for (const PieceAssemblage& p : pieces)
        bas = std::max(bas, p.place.bottom() + 1);
    return bas;
}

int BasPiecesMinimal(const PageAssemblage& page, const MesuresAssemblage& m)
{
    if (page.type != TypeAssemblage::A && page.type != TypeAssemblage::B)
        return 0;
    // A row holds pieces whose widths and gaps fill its room at most; a piece wider than the
    // room takes a row alone. However the pieces are shuffled, they take this many rows or more.
    const int g = ColonnesDe(m).g3a;
    // Each piece is counted with a gap after it, though the last of a row needs none; the extra
    // kEcartPieces in the room makes up for that.
    const double place = double(m.largeurInterieure) - 2.0 * g + kEcartPieces;
    double occupe = 0;
    for (const QString& texte : TextesPieces(page))
        occupe += std::min(place, double(m.largeur(texte) + m.margePiece + kEcartPieces));
    if (occupe <= 0)
        return 0;
    // With 12000 inside and a margin of 1200 the room is 9700. Five pieces of 3900 occupy 20000,
    // hence 3 rows; with height 400 the result is 4899, just under the 4900 the layout really
    // reaches.
    const double rangees = std::ceil(occupe / place);
    // Each row starts its height and gap lower, rounded: half a twip at most is lost each time.
    return static_cast<int>(std::floor(kHautPieces + (rangees - 1) * (m.hauteurPiece + kEcartRangees - 0.5)))
        + m.hauteurPiece;
}

int PlateauAssemblage::ATrouver() const
{
    // Type C asks for its first word only, the rest being models.
    return type_ == TypeAssemblage::C ? (nombreMots_ > 0 ? 1 : 0) : nombreMots_;
}

void PlateauAssemblage::Construit(const PageAssemblage& page, const MesuresAssemblage& m,
                                  const std::function<QList<int>(const QList<int>&)>& melange)
{
    // Pieces are created before the shuffle because the rows need their widths. The shuffle works
    // on indexes: pieces keep their rank in the list and only their places vary. It must return
    // each index once, since a piece left out would stay at the origin; without a shuffle, list
    // order is used.
    Vide();
    type_ = page.type;
    if (type_ != TypeAssemblage::A && type_ != TypeAssemblage::B && type_ != TypeAssemblage::C)
        return;
    nombreMots_ = static_cast<int>(page.mots.size());
    const int hauteur = m.hauteurPiece;
    const auto piece = [&](const QString& texte, bool bordure) {
        PieceAssemblage p;
        p.texte = texte;
        p.bordure = bordure;
        // A piece without border is exactly as wide as its text, so syllables laid side by side
        // read as one word.
        p.place = QRect(0, 0, m.largeur(texte) + (bordure ? m.margePiece : 0), hauteur);
        pieces.append(p);
    };

    // The destination width: the frame's, or the widest word.
    int largeurDestination = m.largeurCadre;
    for (const MotAssemblage& mot : page.mots)
        if (m.largeur(MotSansBarres(mot.texte)) > largeurDestination)
            largeurDestination = m.largeur(mot.texte);

    QList<EmplacementImage> places;
    if (type_ == TypeAssemblage::C) {
        places = EmplacementsReconstitue(nombreMots_, m);
    } else {
        for (const QString& texte : TextesPieces(page))
            piece(texte, true);
        largeurDestination += kMargeDestination;
        places = EmplacementsMotsGlisser(nombreMots_, m);

        // The shuffled order of the pieces, laid out in rows under the upper pictures.
        QList<int> indexes(pieces.size());
        std::iota(indexes.begin(), indexes.end(), 0);
        const QList<int> ordre = melange ? melange(indexes) : indexes;
        const int g = ColonnesDe(m).g3a;
        int x = g;
        int haut = kHautPieces;
        for (const int k : ordre) {
            PieceAssemblage& p = pieces[k];
            // A piece that would pass the right margin starts a new row. With 12000 inside and
            // margins of 1200 the limit is 10800: a 3900 piece at 9200 would end at 13100, so it
            // goes back to 1200, 600 lower when its height is 400.
            if (x + p.place.width() > m.largeurInterieure - g) {
                x = g;
                haut = R(haut + double(p.place.height()) + kEcartRangees);
            }
            p.place.moveTo(x, haut);
            // The starting place is remembered so that DeposeFond can send the piece back.
            p.maison = p.place.topLeft();
            x = R(x + double(p.place.width()) + kEcartPieces);
        }
    }

    // Picture slots and destinations: a model word of type C is as wide as itself, shows itself
    // and takes no drop.
    for (int i = 0; i < nombreMots_ && i < places.size(); ++i) {
        DestinationAssemblage d;
        d.tag = MotSansBarres(page.mots[i].texte);
        const bool modele = type_ == TypeAssemblage::C && i > 0;
        // Only the size is set here; PlaceImage reads it to centre the destination on its picture,
        // so it must be known before that call.
        d.place.setSize(QSize(modele ? m.largeur(d.tag) : largeurDestination, hauteur));
        if (modele) {
            d.legende = d.tag;
            d.depotPossible = false;
        }
        destinations.append(d);
        PlaceImage(i, places[i], m);
    }

    // Type C: each model word's syllables lie on its destination as pieces without border.
    if (type_ == TypeAssemblage::C) {
        // Starts at 1: the word to rebuild gets no pieces of its own, and its syllables have to
        // come from the models.
        for (int i = 1; i < destinations.size(); ++i) {
            const DestinationAssemblage& d = destinations[i];
            int gauche = d.place.left();
            for (const QString& s : page.mots[i].texte.split(QLatin1Char('/'))) {
                if (s.trimmed().isEmpty())
                    continue;
                piece(s, false);
                PieceAssemblage& p = pieces.last();
                p.place.moveTo(gauche, d.place.top() + (d.place.height() - p.place.height()) / 2);
                p.maison = p.place.topLeft();
                gauche += p.place.width();
            }
        }
    }
}

void PlateauAssemblage::PlaceImage(int index, const EmplacementImage& e, const MesuresAssemblage& m)
{
    DestinationAssemblage& d = destinations[index];
    d.cadre = QRect(e.x, e.y, m.largeurCadre, m.hauteurCadre);
    const int largeur = d.place.width();
    const int hauteur = d.place.height();
    // A destination wider than its frame sticks out equally on both sides: 3000 over a frame of
    // 2400 starts 300 to its left.
    const int gauche = d.cadre.left() + (d.cadre.width() - largeur) / 2;
    // For a frame from 1000 to 3000 and a destination 400 high, the result is 3050 below or 550
    // above.
    const int haut = e.dessous ? d.cadre.bottom() + 1 + kEcartDestination : d.cadre.top() - hauteur - kEcartDestination;
    d.place = QRect(gauche, haut, largeur, hauteur);
    // The icon stays inside the frame, in the left corner on the destination's side.
    d.icone = e.dessous ? QPoint(d.cadre.left(), d.cadre.bottom() + 1 - m.hauteurIcone) : d.cadre.topLeft();
    d.visible = true;
}

int PlateauAssemblage::DestinationsJugees() const
{
    // For type C the models are left out, and an empty board still gives 0 rather than 1.
    return type_ == TypeAssemblage::C ? std::min<int>(1, static_cast<int>(destinations.size()))
                                      : static_cast<int>(destinations.size());
}

void PlateauAssemblage::MontreSolution()
{
    for (int d = 0; d < DestinationsJugees(); ++d) {
        destinations[d].legende = destinations[d].tag;
        destinations[d].fond = FondDestination::Solution;
    }
}

void PlateauAssemblage::Commence()
{
    // Erases the captions MontreSolution put on the judged destinations; the model words of type C
    // keep theirs, as they lie outside this range.
    for (int d = 0; d < DestinationsJugees(); ++d) {
        destinations[d].legende.clear();
        destinations[d].fond = FondDestination::Attente;
    }
    for (PieceAssemblage& p : pieces)
        p.visible = true;
}

bool PlateauAssemblage::SurDestination(int piece, int destination) const
{
    const QRect& d = destinations[destination].place;
    // Only the top left corner of the piece is tested, with the far edges excluded: a destination
    // at 1000, 500 wide, takes 1000 to 1499.
    const QPoint c = pieces[piece].place.topLeft();
    return d.left() <= c.x() && c.x() < d.left() + d.width() && d.top() <= c.y() && c.y() < d.top() + d.height();
}

bool PlateauAssemblage::SurDestinationLarge(int piece, int destination) const
{
    const QRect& d = destinations[destination].place;
    const QRect& p = pieces[piece].place;
    // More lenient than SurDestination, and used to judge type A. For a destination at 1000, 3050,
    // a left of 985 passes and 975 does not; a piece 400 high passes at top 2700, since it reaches
    // 3100, and at 3070, but not at 3071.
    return p.left() >= d.left() - kTolerance && p.left() < d.left() + d.width() && p.top() <= d.top() + kTolerance
        && p.top() + p.height() > d.top();
}

bool PlateauAssemblage::Fn_IsCouvert(int destination) const
{
    // Visibility is not looked at: a hidden piece still covers the place where it lies.
    for (int p = 0; p < pieces.size(); ++p)
        if (SurDestination(p, destination))
            return true;
    return false;
}

bool PlateauAssemblage::PageRemplie() const
{
    switch (type_) {
    case TypeAssemblage::A: {
        int paires = 0;
        for (int d = 0; d < destinations.size(); ++d)
            for (int p = 0; p < pieces.size(); ++p)
                paires += SurDestination(p, d) ? 1 : 0;
        // DeposeSur allows one piece per destination in type A, so the pairs count the filled
        // destinations. Pieces hidden after a right answer keep their place and still count.
        return paires >= nombreMots_;
    }
    case TypeAssemblage::B:
        for (int d = 0; d < destinations.size(); ++d)
            if (!Fn_IsCouvert(d) && !destinations[d].fermee())
                return false;
        return true;
    case TypeAssemblage::C:
        return !destinations.isEmpty() && Fn_IsCouvert(0);
    default:
        return false;
    }
}

namespace {

// The pieces on the destination, by left position, then by text or index.
QList<int> PiecesSur(const PlateauAssemblage& plateau, int destination, bool parTexte)
{
    // Left to right is reading order. Two pieces at the same x are ordered by text for the word,
    // or by index for alignment, so the result does not vary from call to call.
    QList<int> liste;
    for (int p = 0; p < plateau.pieces.size(); ++p)
        if (plateau.SurDestination(p, destination))
            liste.append(p);
    std::stable_sort(liste.begin(), liste.end(), [&](int a, int b) {
        const PieceAssemblage& pa = plateau.pieces[a];
        const PieceAssemblage& pb = plateau.pieces[b];
        if (pa.place.left() != pb.place.left())
            return pa.place.left() < pb.place.left();
        return parTexte ? pa.texte < pb.texte : a < b;
    });
    return liste;
}

} // namespace

QString PlateauAssemblage::Fn_RendsMot(int destination) const
{
    QString mot;
    // Order decides the word: "ma" left of "man" reads "maman", the reverse "manma". No piece
    // gives an empty string.
    for (int p : PiecesSur(*this, destination, true))
        mot += pieces[p].texte.trimmed();
    return mot;
}

void PlateauAssemblage::AligneSyllabes(int destination)
{
    int gauche = destinations[destination].place.left() + kEcartAlignement;
    // The list is complete before the first piece moves, so moving one cannot change the order.
    // From a destination at 1000, a first piece 300 wide goes to 1050 and the next to 1400.
    for (int p : PiecesSur(*this, destination, false)) {
        pieces[p].place.moveLeft(gauche);
        gauche += pieces[p].place.width() + kEcartAlignement;
    }
}

void PlateauAssemblage::MasqueSyllabes(int destination)
{
    for (int p : PiecesSur(*this, destination, false))
        pieces[p].visible = false;
}

void PlateauAssemblage::Saisit(int piece)
{
    // At most one piece is held at a time; an index outside the list releases them all.
    for (int p = 0; p < pieces.size(); ++p)
        pieces[p].saisie = p == piece;
}

Depot PlateauAssemblage::DeposeSur(int piece, int destination, int x, int decalage)
{
    DestinationAssemblage& d = destinations[destination];
    PieceAssemblage& p = pieces[piece];
    // A refusal leaves the piece untouched, so the caller still has to put it somewhere, for
    // instance with DeposeFond.
    if (d.fermee() || !d.depotPossible)
        return Depot::Refuse;
    if (type_ == TypeAssemblage::A) {
        if (Fn_IsCouvert(destination))
            return Depot::Refuse;
        p.place.moveLeft(d.place.left() + (d.place.width() - p.place.width()) / 2);
    } else {
        // x counts from the destination's left edge and decalage is taken off it: at 1000, x 600
        // and decalage 150 give 1450. In a destination 500 wide, a piece of 300 is then pulled
        // back to 1200 to stay inside.
        int gauche = d.place.left() + x - decalage;
        gauche = std::max(gauche, d.place.left());
        if (gauche + p.place.width() > d.place.left() + d.place.width())
            gauche = d.place.left() + d.place.width() - p.place.width();
        p.place.moveLeft(gauche);
    }
    p.place.moveTop(d.place.top() + (d.place.height() - p.place.height()) / 2);
    p.bordure = false;
    p.saisie = false;
    // A new drop wipes the colour left by an earlier wrong check.
    d.fond = FondDestination::Neutre;
    return Depot::Pose;
}

Depot PlateauAssemblage::DeposeFond(int piece)
{
    PieceAssemblage& p = pieces[piece];
    p.place.moveTo(p.maison);
    p.saisie = false;
    // The syllables of type C lie borderless on their model word, so they return without a border.
    if (type_ != TypeAssemblage::C)
        p.bordure = true;
    return Depot::Maison;
}

void PlateauAssemblage::ActivePieces(bool actif)
{
    for (PieceAssemblage& p : pieces)
        p.active = actif;
}

void PlateauAssemblage::CachePieces()
{
    for (PieceAssemblage& p : pieces)
        p.visible = false;
}

void PlateauAssemblage::Verifie(ComptePage& compte, const std::function<void(int, bool)>& apres)
{
    if (type_ == TypeAssemblage::A) {
        // Type A looks for pieces on each destination and stops once it is closed. An uncovered
        // destination costs nothing here, unlike in the other types.
        for (int d = 0; d < destinations.size(); ++d)
            for (int p = 0; p < pieces.size() && !destinations[d].fermee(); ++p) {
                if (!SurDestinationLarge(p, d))
                    continue;
                DestinationAssemblage& dest = destinations[d];
                const bool juste = pieces[p].texte == dest.tag;
                if (juste) {
                    ++compte.TrouvesPage;
                    pieces[p].visible = false;
                    dest.legende = dest.tag;
                    dest.fond = FondDestination::Trouvee;
                    dest.bordure = true;
                } else {
                    ++compte.ErreursPage;
                    DeposeFond(p);
                    dest.fond = FondDestination::Fausse;
                }
                // The callback runs while the verdict's colour is set, so the caller can show it
                // before it is reset. It is called without a test and must not be empty.
                apres(d, juste);
                if (!juste)
                    dest.fond = FondDestination::Neutre;
            }
        return;
    }
    for (int d = 0; d < DestinationsJugees(); ++d) {
        DestinationAssemblage& dest = destinations[d];
        if (dest.fermee())
            continue;
        // An uncovered destination reads as an empty word, hence as an error.
        const bool juste = Fn_RendsMot(d) == dest.tag;
        if (juste) {
            ++compte.TrouvesPage;
            MasqueSyllabes(d);
            dest.legende = dest.tag;
            dest.fond = FondDestination::Trouvee;
            dest.bordure = true;
        } else {
            ++compte.ErreursPage;
            dest.fond = FondDestination::Fausse;
            // Wrong syllables are not sent home as in type A: they stay, spaced out, to be
            // corrected in place.
            AligneSyllabes(d);
        }
        apres(d, juste);
        if (!juste)
            dest.fond = FondDestination::Sombre16;
    }
}

void PlateauAssemblage::Corrige(ComptePage& compte, const std::function<void(int, bool)>& apres)
{
    // Right or wrong, the caption becomes the expected word; the colour alone tells the two apart.
    // Each destination passed here adds one to a single counter.
    const auto montre = [&](int d, bool juste) {
        DestinationAssemblage& dest = destinations[d];
        dest.legende = dest.tag;
        dest.bordure = true;
        dest.fond = juste ? FondDestination::Trouvee : FondDestination::Fausse;
        ++(juste ? compte.TrouvesPage : compte.ErreursPage);
        apres(d, juste);
    };
    if (type_ == TypeAssemblage::A) {
        for (int d = 0; d < destinations.size(); ++d)
            for (int p = 0; p < pieces.size() && !destinations[d].fermee(); ++p) {
                // A hidden piece belongs to a word already found and must not be judged twice.
                if (!SurDestinationLarge(p, d) || !pieces[p].visible)
                    continue;
                pieces[p].visible = false;
                montre(d, pieces[p].texte == destinations[d].tag);
            }
        // A destination no piece lay on counts against the page.
        for (int d = 0; d < destinations.size(); ++d)
            if (destinations[d].fond != FondDestination::Trouvee && destinations[d].fond != FondDestination::Fausse)
                montre(d, false);
    } else {
        for (int d = 0; d < DestinationsJugees(); ++d) {
            // Destinations closed by an earlier Verifie were counted then.
            if (destinations[d].fermee())
                continue;
            const bool juste = Fn_RendsMot(d) == destinations[d].tag;
            MasqueSyllabes(d);
            montre(d, juste);
        }
    }
    // Also removes the pieces lying on no destination, the unused intruders among them.
    CachePieces();
}

void FinDePageAbandon(DeroulementExercice& run, const ComptePage& page)
{
    run.RapportExercice += LigneAbandon();
    run.NbJustes += page.TrouvesPage;
    run.NbFaux += page.ErreursPage;
    if (page.ATrouverPage >= 1)
        run.AjouteScore(double(page.ATrouverPage - page.ErreursPage) / page.ATrouverPage * 100);
    else if (page.ErreursPage == 0)
        run.SommeScores += 100;
    run.RapportExercice += LigneDecompte(page);
}
