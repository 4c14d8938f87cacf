// CKvDbAbsDataMgr::Step: one user action's work with the database, ended by
// the first refusal of the database's files it meets, which it says once.
#include "KvDbAbsDataMgr.h"

#include "KvDbStep_p.h"
#include "KvLog.h"
#include "kvmessagebox.h"

#include <algorithm>
#include <mutex>

struct CKvDbAbsDataMgr::Step::State
{
    mutable std::mutex mutex; // a part on another thread shares it
    std::string refusal;      // the refusal that ended the step
    bool said = false;        // a notice of the step said it
};

namespace {

thread_local CKvDbAbsDataMgr::Step* t_step = nullptr;
// a box the gate asks for while it keeps one back (the log's own) passes
thread_local bool t_inGate = false;

bool IsNotice(unsigned type)
{
    return (type & 0xF) == KV_MB_OK;
}

// The boxes of a step: the first notice that says a refusal is its one box
// (and ends the step where nothing did before it); once a refusal ended it,
// every other notice is kept back, into the SQL log.  A question begins the
// step anew, once the refusal before it is said.
bool GateOfSteps(const char* text, unsigned type, int* answer)
{
    CKvDbAbsDataMgr::Step* step = t_step;
    if (!step || t_inGate)
        return false;
    CKvDbAbsDataMgr::Step::State& state = *CKvDbAbsDataMgr::Step::S_StateOf(*step);
    if (!IsNotice(type)) {
        // the refusal the question follows is said before it
        std::string unsaid;
        {
            std::lock_guard<std::mutex> lock(state.mutex);
            if (!state.said)
                unsaid = state.refusal;
        }
        if (!unsaid.empty())
            kvdbengine::ShowRefusal(unsaid);
        // the user's answer decides what comes next: Retry tries again
        std::lock_guard<std::mutex> lock(state.mutex);
        state.refusal.clear();
        state.said = false;
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        const std::string refusal = kvdbengine::RefusalLine(text);
        if (state.refusal.empty() && !refusal.empty())
            state.refusal = refusal; // a refusal the caller met outside the engine's calls
        if (state.refusal.empty())
            return false;
        if (!state.said && !refusal.empty()) {
            state.said = true;
            return false;
        }
    }
    // Departs from each caller's box of a failed statement or of what came
    // of it: the step said its refusal once, the rest goes to the log.
    t_inGate = true;
    CKvLog::Output(std::string("Not shown, the step said the database's refusal before: ") + text, KVLOG_SQL, false);
    t_inGate = false;
    *answer = KV_IDOK;
    return true;
}

} // namespace

CKvDbAbsDataMgr::Step::Step()
    : Step(std::max(S_Level(), 0))
{
}

CKvDbAbsDataMgr::Step::Step(int level)
    : m_pOwn(std::make_unique<State>())
    , m_pOuter(t_step)
    , m_nLevel(level)
{
    static const bool gated = (kvui::SetMessageGate(&GateOfSteps), true);
    (void)gated;
    m_pState = m_pOwn.get();
    t_step = this;
}

CKvDbAbsDataMgr::Step::Step(Step& whole)
    : m_pState(whole.m_pState)
    , m_pOuter(t_step)
    , m_nLevel(t_step ? t_step->m_nLevel : 0)
{
    t_step = this;
}

CKvDbAbsDataMgr::Step::~Step()
{
    // the step's own end says the refusal no notice of it said
    if (m_pOwn) {
        std::string unsaid;
        {
            std::lock_guard<std::mutex> lock(m_pState->mutex);
            if (!m_pState->said)
                unsaid = m_pState->refusal;
        }
        if (!unsaid.empty())
            kvdbengine::ShowRefusal(unsaid);
    }
    if (t_step == this)
        t_step = m_pOuter;
}

std::string CKvDbAbsDataMgr::Step::Refusal() const
{
    std::lock_guard<std::mutex> lock(m_pState->mutex);
    return m_pState->refusal;
}

CKvDbAbsDataMgr::Step* CKvDbAbsDataMgr::Step::S_Current()
{
    return t_step;
}

int CKvDbAbsDataMgr::Step::S_Level()
{
    return t_step ? t_step->m_nLevel : -1;
}

CKvDbAbsDataMgr::Step::State* CKvDbAbsDataMgr::Step::S_StateOf(Step& step)
{
    return step.m_pState;
}

bool kvdbengine::InStep()
{
    return t_step != nullptr;
}

std::string kvdbengine::StepRefusal()
{
    return t_step ? t_step->Refusal() : std::string();
}

void kvdbengine::StepMet(const std::string& oracle)
{
    if (!t_step)
        return;
    const std::string refusal = RefusalLine(oracle);
    if (refusal.empty())
        return;
    CKvDbAbsDataMgr::Step::State& state = *CKvDbAbsDataMgr::Step::S_StateOf(*t_step);
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.refusal.empty())
        state.refusal = refusal;
}

void kvdbengine::ShowRefusal(const std::string& message)
{
    KvShowMessage(("The database refused a look-up: " + message).c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
}
