#pragma once
// The pupil's clicks and keys dropped while a window runs something on its own with pauses and
// waited sounds in it (a program of moves, a replay, a judgement line by line): nothing can start
// a second run or change the page meanwhile, and nothing clicked then acts afterwards. Esc is
// remembered and handed to the window once the outermost suspension ends.
#include <QObject>

#include <functional>

class QCloseEvent;

class SaisieSuspendue : public QObject {
public:
    // apresEchap runs when the outermost suspension ends after an Esc.
    explicit SaisieSuspendue(std::function<void()> apresEchap = {});
    ~SaisieSuspendue() override;
    SaisieSuspendue(const SaisieSuspendue&) = delete;
    SaisieSuspendue& operator=(const SaisieSuspendue&) = delete;

    // True while one lives.
    static bool EnCours();
    // A close asked meanwhile (the close box) is refused and handled as an Esc at the end; true
    // when it was, for the window's closeEvent to return at once.
    static bool DiffereFermeture(QCloseEvent* evenement);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    std::function<void()> apresEchap_;
    bool echap_ = false;
};
