// CKvDbProgress: what the layer data sets use of the progress window of a
// map refresh: the Cancel poll, the status line and the bar.  The progress
// dialog of the GUI controls is the implementation the layer framework
// hands in; tests and batch runs hand in their own.
#pragma once

class CKvDbProgress
{
public:
    virtual ~CKvDbProgress() = default;

    // Handles the pending window messages; nonzero once Cancel was pressed.
    virtual int CheckCancelButton() = 0;
    virtual void SetStatus(const char* text) = 0;
    // Advances the bar by its step.
    virtual int StepIt() = 0;
    // The window still exists (a closed dialog is never touched).
    virtual bool IsWindow() const = 0;
};
