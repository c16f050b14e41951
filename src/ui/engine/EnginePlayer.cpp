#include "ui/engine/EnginePlayer.h"

#include "ui/engine/OutsideEngine.h"

void EnginePlayer::startThinking(const gobang::ThinkingRequest &request)
{
    m_engine.start(request);
}

void EnginePlayer::stopThinking()
{
    m_engine.stop();
}
