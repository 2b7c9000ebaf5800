#pragma once
// The set-up most window tests share: a test environment of their own (see
// UiTestUmgebung), a scripted prompt double and a main window on them. A test
// class derives from HauptfensterTest, calls anlegen() in init() and
// abbauen() in cleanup(); plans left changed go without a question.

#include "core/plan/plandokument.h"
#include "scriptedprompts.h"
#include "ui/app/hauptfenster.h"
#include "ui/plan/planfenster.h"
#include "uitestumgebung.h"

#include <QObject>

namespace kob {

class HauptfensterTest : public QObject {
protected:
    UiTestUmgebung *umgebung = nullptr;
    ScriptedPrompts *prompts = nullptr;
    Hauptfenster *form = nullptr;

    // A fresh environment and prompt double with a main window, not yet shown.
    void anlegen()
    {
        umgebung = new UiTestUmgebung;
        prompts = new ScriptedPrompts;
        form = new Hauptfenster(*prompts);
    }

    void abbauen()
    {
        for (PlanFenster *k : form->planFenster())
            k->plan().setGeaendert(false);
        delete form;
        delete prompts;
        delete umgebung;
        form = nullptr;
        prompts = nullptr;
        umgebung = nullptr;
    }
};

} // namespace kob
