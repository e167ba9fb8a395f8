#pragma once
// Small text routines shared by the windows: "|"-fields, counting, shortening, padding,
// clean-ups, number layout, CSV rows, the length of a month.
#include <QString>

// Removes the last "|"-field of the text and returns it: what follows the last "|", the text
// keeping what precedes it. "" and the text unchanged when it holds no "|".
QString DepileChamp(QString& texte);

// The number of places where the sought text occurs, overlapping ones included ("aa" occurs
// twice in "aaa"); 0 for an empty sought text.
int CompteOccurrences(const QString& texte, const QString& cherche);

// The text shortened around its middle to about n characters: its first n / 2 characters
// (halves to even) cut before their last space (kept whole when they hold none), "...", then
// the last n - (length of that head with its "...") + 1 characters from just after their first
// space (kept whole when they hold none). A text of n characters or fewer is returned as it is.
QString AbregeTexte(const QString& texte, int n);

// A path of more than 40 characters shortened to fit a message: its beginning up to and with
// the first separator ("\" or "/") found from the fifth character on, "...", its last 29
// characters.
QString AbregeChemin(const QString& chemin);

// The text up to its first line break (CR or LF): what a value given on one line holds.
QString PremiereLigne(const QString& texte);

// The text padded with spaces on the right to n characters; n "#" when it is longer than n.
QString CadreTexte(const QString& texte, int n);

// A value taken from outside (a package, a pupil's typing) made safe to stand as the value of a
// key or a field: CR, LF, "¬" and "|" become spaces, "[" and "]" become "(" and ")", so that
// it can neither end its line or field nor start a key ("[SC]100" reads "(SC)100").
QString ValeurSure(const QString& valeur);
// A text as it stands in the run report, which is RTF stored on one line of a keyed text: RTF's
// special characters are escaped ("\\", "\{", "\}"), "[" and "]" are written "\'5b" and "\'5d",
// characters that Windows-1252 cannot hold "\uN?", and the line breaks (CR, LF, "¬") and the
// other control characters become spaces. The report shows the text as it was written, and the text can neither
// change the report's layout nor its record. Every page or pupil text put into a report goes
// through it.
QString TexteRapportSur(const QString& texte);
// A full path as the value of a request's key: CR, LF, "¬" and "|" become spaces, so that it
// stays on its line; "[" and "]" stay, since a school's folder may be named with them. A
// request writes its paths after its other keys: the first occurrence of a key wins, so a
// bracket in a path cannot stand for a key written before it.
QString CheminSur(const QString& chemin);

// The text without "[", "]", "{", "}", "<" and ">", and also without spaces when sansEspaces.
QString NettoieTexte(const QString& texte, bool sansEspaces);
// An arithmetic writing as it is judged and shown: without "[", "]", "{", "}" and spaces. "<"
// and ">" stay: in a writing they are comparison signs.
QString NettoieEcriture(const QString& ecriture);

// The text with the French accented lower-case letters replaced by their plain letter
// (à â → a, é è ê ë → e, î ï → i, ô → o, û ü → u, ç → c); every other character stays.
QString SansAccents(const QString& texte);

// A number laid out in groups of three digits separated by a space ("1234567" → "1 234 567"),
// with no leading space, once the text's spaces are removed. A number is a sign, digits and
// decimals after "," or "."; it is rounded to a whole number (halves to even). Any other text
// is returned as it was given.
QString FormateNombre(const QString& texte);

// The number of days of the month (1 to 12) of the year.
int JoursDansMois(int mois, int annee);

// The separator of CSV exports, from "[SEPARATEUR]" of "param.txt" in the school data folder:
// "0" or "" give Tab, "1" ",", "2" ";", "3" "|"; any other value is itself the separator.
QString SeparateurCSV();

// A row whose cells are separated by "|" made a CSV row with the separator: with "," every ","
// of the row first becomes " ;", with ";" every " ;" becomes ",", with Tab every Tab becomes
// " ; "; then every "|" becomes the separator.
QString FormateCSV(const QString& ligne, const QString& separateur);
// The same with SeparateurCSV() (read once per call: an export reads it once and passes it).
QString FormateCSV(const QString& ligne);
