#pragma once
// The media channel: sounds and videos opened under an alias and driven by the routines below.
//
// Every routine that gives an order returns "Success" when the channel accepts it, else the
// channel's error text (at most 128 characters); the routines that read a number return -1 on
// failure. Nothing is ever shown to the user. Positions and lengths count in frames of one
// millisecond.
#include <QString>

class MoteurMedia;
class QWidget;

// The alias of the channel on which instructions, help sounds, item sounds and videos play.
inline const QString AliasCanalSon = QStringLiteral("canal_son");
// The answer of an accepted order.
inline const QString MciSucces = QStringLiteral("Success");

// Opens the file (a "\" path, letter case ignored when the exact name is missing) under the
// alias; pictures, when the file has some, show in a child of the window.
QString MciOuvre(QWidget* fenetre, const QString& alias, const QString& fichier, const QString& type);
// Places the pictures at x, y with that width and height in the window; when the width or the
// height is 0 they cover the window's outer size from its top left corner.
QString MciPlaceFenetre(QWidget* fenetre, const QString& alias, int x, int y, int largeur, int hauteur);
// Volume 0 to 100 of the channel "left" or "right" (letter case ignored), or of both for any
// other channel. "out of volume", without reaching the device, for a volume outside 0 to 100.
QString MciVolume(const QString& alias, const QString& canal, int volume);
// Plays from one position to the other: an empty start is 0, an empty end the file's length.
QString MciJoue(const QString& alias, const QString& debut, const QString& fin);
// The length of the file, -1 on failure.
int MciLongueurImages(const QString& alias);
// "playing" while it plays, "stopped" otherwise; "ERROR" on failure.
QString MciEtat(const QString& alias);
// Closes the alias, which stops what it plays.
QString MciFerme(const QString& alias);
// Closes every alias.
QString MciFermeTout();

// Readies the channel's devices once, so that the first sound plays on time (start-up).
void MciPrepare();

// Returns once the alias no longer plays, when the delay has passed, or at once when Esc or a
// window's close box is asked. Meanwhile the window events run but the pupil's clicks and keys
// are dropped (in a paced sequence, by the sequence: SequenceRythmee); Esc and the close box reach
// their window once the wait has ended, or end the paced sequence.
void AttendsFinLecture(const QString& alias, int delaiMaxMs);

// Replaces the devices (tests); nullptr restores those over Qt Multimedia.
void RemplaceMoteurMedia(MoteurMedia* moteur);
