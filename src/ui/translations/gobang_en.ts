<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于 %1</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>BoardImage</name>
    <message>
        <source>黑</source>
        <translation>black</translation>
    </message>
    <message>
        <source>白</source>
        <translation>white</translation>
    </message>
    <message>
        <source>空</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>最后一手</source>
        <translation>last move</translation>
    </message>
    <message>
        <source>禁手</source>
        <translation>forbidden</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>恭喜...<byte value="xd"/><byte value="xd"/>你赢了:)</source>
        <translation>Congratulations...<byte value="xd"/><byte value="xd"/>You won :)</translation>
    </message>
    <message>
        <source>你输了:(<byte value="xd"/><byte value="xd"/>再接再励吧!</source>
        <translation>You lost :(<byte value="xd"/><byte value="xd"/>Better luck next time!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>重新来一局吗?</source>
        <translation>Start a new game?</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>保存当前棋局</source>
        <translation>Save the current game</translation>
    </message>
    <message>
        <source>覆盖 %s 吗?</source>
        <translation>Overwrite %s?</translation>
    </message>
    <message>
        <source>载入历史棋局</source>
        <translation>Open a saved game</translation>
    </message>
    <message>
        <source>结束回放 请按[是]<byte value="xd"/>以当前棋局开始 请按[否]<byte value="xd"/>继续回放 请按[取消]</source>
        <translation>To end the replay, press [Yes]<byte value="xd"/>To play on from this position, press [No]<byte value="xd"/>To go on with the replay, press [Cancel]</translation>
    </message>
    <message>
        <source>提问</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>不是真的要闪吧?</source>
        <translation>Are you sure you want to leave?</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>五子棋: 17 路棋盘上先连成五子者胜。</source>
        <translation>Five in a row: whoever first lines up five stones on the 17 x 17 board wins.</translation>
    </message>
    <message>
        <source>Mirel五子棋使用后感受                         </source>
        <translation>Feedback on Mirel Gobang</translation>
    </message>
</context>
<context>
    <name>GobangWindow</name>
    <message>
        <source>经典</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>入门</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>业余</source>
        <translation>Amateur</translation>
    </message>
    <message>
        <source>高手</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>大师</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>无禁手</source>
        <translation>Freestyle</translation>
    </message>
    <message>
        <source>恰好五连</source>
        <translation>Exactly five</translation>
    </message>
    <message>
        <source>连珠禁手</source>
        <translation>Renju</translation>
    </message>
    <message>
        <source>Mirel㊣五子棋</source>
        <translation>Mirel Gobang</translation>
    </message>
    <message>
        <source>人机对战</source>
        <translation>Play against the computer</translation>
    </message>
    <message>
        <source>电脑先行</source>
        <translation>Computer moves first</translation>
    </message>
    <message>
        <source>自动行棋</source>
        <translation>Computer plays both sides</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Backdrop</translation>
    </message>
    <message>
        <source>更改背景颜色</source>
        <translation>Change the background colour</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>更改棋盘颜色</source>
        <translation>Change the board colour</translation>
    </message>
    <message>
        <source>悔棋</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>载入</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>五子连珠 祝您下棋愉快</source>
        <translation>Five in a row - enjoy your game</translation>
    </message>
    <message>
        <source>载入棋局</source>
        <translation>Open game</translation>
    </message>
    <message>
        <source>保存棋局</source>
        <translation>Save game</translation>
    </message>
    <message>
        <source>更换背景</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>联系作者</source>
        <translation>Contact the author</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>难度</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>规则</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>重来</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>回放</source>
        <translation>Replay</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>人机对战</source>
        <comment>option label</comment>
        <translation>Vs. PC</translation>
    </message>
    <message>
        <source>电脑先行</source>
        <comment>option label</comment>
        <translation>PC first</translation>
    </message>
    <message>
        <source>自动行棋</source>
        <comment>option label</comment>
        <translation>Autoplay</translation>
    </message>
    <message>
        <source>显示手数</source>
        <translation>Move numbers</translation>
    </message>
    <message>
        <source>坐标提示</source>
        <translation>Coordinate hints</translation>
    </message>
    <message>
        <source>棋谱</source>
        <translation>Move list</translation>
    </message>
    <message>
        <source>%1：已选</source>
        <translation>%1: on</translation>
    </message>
    <message>
        <source>%1：未选</source>
        <translation>%1: off</translation>
    </message>
</context>
</TS>
