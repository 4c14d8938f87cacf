// The 3-D and ZV view classes.
#include "KvZVViews.h"

CKvDisp3DView::CKvDisp3DView(QWidget* parent)
    : CKvTempView(parent)
{
}

CKvDisp3DView::~CKvDisp3DView() = default;

void CKvDisp3DView::OnDraw()
{
    CKvTempView::OnDraw();
}

CZVTempView::CZVTempView(QWidget* parent)
    : CKvTempView(parent)
{
}

CZVTempView::~CZVTempView() = default;
