// The Dou Di Zhu judge: to the run judge it adds the reset of the multiples and each deal's draw of task and fortunes.
#pragma once

#include "TableServer/Logic/Judges/SRunJudge.h"

class CCardDataEx;

class CSCardJudgeEx : public CSRunJudge {
public:
    void resetju() override;
    void resetpan() override;
    void initpan() override;

    CCardDataEx* getdata();

private:
    bool Draw(short perMille, short& timesDrawn);
    void DrawTask();
    void DrawFortune();
};
