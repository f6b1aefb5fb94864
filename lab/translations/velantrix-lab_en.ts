<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CopyTable</name>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
</context>
<context>
    <name>CurvePage</name>
    <message>
        <source>素数 &amp;P:</source>
        <translation>Prime &amp;P:</translation>
    </message>
    <message>
        <source>素数 P</source>
        <translation>Prime P</translation>
    </message>
    <message>
        <source>系数 &amp;A:</source>
        <translation>Coefficient &amp;A:</translation>
    </message>
    <message>
        <source>系数 A</source>
        <translation>Coefficient A</translation>
    </message>
    <message>
        <source>系数 &amp;B:</source>
        <translation>Coefficient &amp;B:</translation>
    </message>
    <message>
        <source>系数 B</source>
        <translation>Coefficient B</translation>
    </message>
    <message>
        <source>画出曲线(&amp;D)</source>
        <translation>&amp;Draw the curve</translation>
    </message>
    <message>
        <source>放大(&amp;+)</source>
        <translation>Zoom in (&amp;+)</translation>
    </message>
    <message>
        <source>缩小(&amp;-)</source>
        <translation>Zoom out (&amp;-)</translation>
    </message>
    <message>
        <source>导出(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation>Curve picture</translation>
    </message>
    <message>
        <source>曲线图的滚动区</source>
        <translation>Scroll area of the curve picture</translation>
    </message>
    <message>
        <source>第一点 P&amp;1:</source>
        <translation>First point P&amp;1:</translation>
    </message>
    <message>
        <source>第一点 P1</source>
        <translation>First point P1</translation>
    </message>
    <message>
        <source>第二点 P&amp;2:</source>
        <translation>Second point P&amp;2:</translation>
    </message>
    <message>
        <source>第二点 P2</source>
        <translation>Second point P2</translation>
    </message>
    <message>
        <source>第三点 &amp;C:</source>
        <translation>Third point &amp;C:</translation>
    </message>
    <message>
        <source>第三点 C</source>
        <translation>Third point C</translation>
    </message>
    <message>
        <source>加法的结果</source>
        <translation>Results of the addition</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>P1 的倍数</source>
        <translation>Multiples of P1</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>n·P1</source>
        <translation>n·P1</translation>
    </message>
    <message>
        <source>P 须是小于 1000 的素数，A 和 B 须小于 P。</source>
        <translation>P must be a prime below 1000, A and B below P.</translation>
    </message>
    <message>
        <source>%1：%2 个点，加上无穷远点，群的阶为 %3。</source>
        <translation>%1: %2 points; with the point at infinity the group order is %3.</translation>
    </message>
    <message>
        <source>%1：4A³ + 27B² ≡ 0 (mod P)，这是奇异曲线，它的点不成群。</source>
        <translation>%1: 4A³ + 27B² ≡ 0 (mod P): a singular curve, its points form no group.</translation>
    </message>
    <message>
        <source>%1，没有选定的点。</source>
        <translation>%1, no points chosen.</translation>
    </message>
    <message>
        <source>切线</source>
        <translation>tangent</translation>
    </message>
    <message>
        <source>弦</source>
        <translation>chord</translation>
    </message>
    <message>
        <source>P1 = %1，P2 = %2：竖直线，和为无穷远点 ∞。</source>
        <translation>P1 = %1, P2 = %2: a vertical line, the sum is the point at infinity ∞.</translation>
    </message>
    <message>
        <source>P1 = %1，P2 = %2：%3 λ = %4，-R = %5，R = P1 + P2 = %6。</source>
        <translation>P1 = %1, P2 = %2: %3 λ = %4, -R = %5, R = P1 + P2 = %6.</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>4A³ + 27B² mod P</source>
        <translation>4A³ + 27B² mod P</translation>
    </message>
    <message>
        <source>点数（含无穷远点）</source>
        <translation>Points (with the point at infinity)</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>切线 λ = (3x₁² + A)/(2y₁)</source>
        <translation>tangent λ = (3x₁² + A)/(2y₁)</translation>
    </message>
    <message>
        <source>弦 λ = (y₂ − y₁)/(x₂ − x₁)</source>
        <translation>chord λ = (y₂ − y₁)/(x₂ − x₁)</translation>
    </message>
    <message>
        <source>λ</source>
        <translation>λ</translation>
    </message>
    <message>
        <source>-R</source>
        <translation>-R</translation>
    </message>
    <message>
        <source>无（竖直线）</source>
        <translation>none (vertical line)</translation>
    </message>
    <message>
        <source>R = P1 + P2</source>
        <translation>R = P1 + P2</translation>
    </message>
    <message>
        <source>P1 的阶</source>
        <translation>Order of P1</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>(P1 + P2) + C</source>
        <translation>(P1 + P2) + C</translation>
    </message>
    <message>
        <source>P1 + (P2 + C)</source>
        <translation>P1 + (P2 + C)</translation>
    </message>
    <message>
        <source>导出曲线</source>
        <translation>Export the curve</translation>
    </message>
    <message>
        <source>SVG 图 (*.svg);;PNG 图 (*.png);;JSON 数据 (*.json)</source>
        <translation>SVG picture (*.svg);;PNG picture (*.png);;JSON data (*.json)</translation>
    </message>
    <message>
        <source>已导出到 %1</source>
        <translation>Exported to %1</translation>
    </message>
    <message>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
</context>
<context>
    <name>DesPage</name>
    <message>
        <source>密钥(&amp;K):</source>
        <translation>&amp;Key:</translation>
    </message>
    <message>
        <source>密钥</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>数据块(&amp;L):</source>
        <translation>B&amp;lock:</translation>
    </message>
    <message>
        <source>数据块</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>十六进制</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>输入的形式</source>
        <translation>Form of the input</translation>
    </message>
    <message>
        <source>形式(&amp;F):</source>
        <translation>&amp;Form:</translation>
    </message>
    <message>
        <source>解密(&amp;D)</source>
        <translation>&amp;Decrypt</translation>
    </message>
    <message>
        <source>只用第一个密钥，一遍(&amp;S)</source>
        <translation>&amp;Single pass under the first key</translation>
    </message>
    <message>
        <source>计算(&amp;R)</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>各遍</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>遍</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>In</translation>
    </message>
    <message>
        <source>输出</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>显示的遍</source>
        <translation>Pass shown</translation>
    </message>
    <message>
        <source>显示第几遍(&amp;P):</source>
        <translation>Show &amp;pass:</translation>
    </message>
    <message>
        <source>轮密钥</source>
        <translation>Round key</translation>
    </message>
    <message>
        <source>位（每组 6 位，对应一个 S 盒）</source>
        <translation>Bits (groups of 6, one per S-box)</translation>
    </message>
    <message>
        <source>各轮</source>
        <translation>Rounds</translation>
    </message>
    <message>
        <source>十六进制须是成对的 0-9、a-f。</source>
        <translation>Hex must be pairs of 0-9, a-f.</translation>
    </message>
    <message>
        <source>密钥须有 1 到 16 个字节，数据块 1 到 8 个字节。</source>
        <translation>The key must have 1 to 16 bytes, the block 1 to 8.</translation>
    </message>
    <message>
        <source>解密</source>
        <translation>decrypt</translation>
    </message>
    <message>
        <source>加密</source>
        <translation>encrypt</translation>
    </message>
    <message>
        <source>第 %1 遍</source>
        <translation>Pass %1</translation>
    </message>
    <message>
        <source>密钥 %1 的字节</source>
        <translation>Bytes of key %1</translation>
    </message>
    <message>
        <source>PC-1 后：C0 D0</source>
        <translation>After PC-1: C0 D0</translation>
    </message>
    <message>
        <source>C%1 D%1，PC-2 得 K%1</source>
        <translation>C%1 D%1, PC-2 gives K%1</translation>
    </message>
    <message>
        <source>取 L16 R16，不交换</source>
        <translation>takes L16 R16, no exchange</translation>
    </message>
    <message>
        <source>取 R16 L16，交换左右</source>
        <translation>takes R16 L16, the halves exchanged</translation>
    </message>
    <message>
        <source>最低位在前</source>
        <translation>lowest bit first</translation>
    </message>
    <message>
        <source>最高位在前</source>
        <translation>highest bit first</translation>
    </message>
    <message>
        <source>值 %1 写作 %2</source>
        <translation>value %1 written as %2</translation>
    </message>
    <message>
        <source>逆初始置换的输入（十六进制）</source>
        <translation>Input of the final permutation (hex)</translation>
    </message>
    <message>
        <source>教科书 DES（FIPS 46-3）：一遍，密钥 1</source>
        <translation>Textbook DES (FIPS 46-3): one pass, key 1</translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>左移</source>
        <translation>Left shift</translation>
    </message>
    <message>
        <source>C（位）</source>
        <translation>C (bits)</translation>
    </message>
    <message>
        <source>D（位）</source>
        <translation>D (bits)</translation>
    </message>
    <message>
        <source>本程序的密码：密钥编排</source>
        <translation>The program&apos;s cipher: key schedule</translation>
    </message>
    <message>
        <source>教科书 DES：密钥编排</source>
        <translation>Textbook DES: key schedule</translation>
    </message>
    <message>
        <source>教科书 DES：各轮</source>
        <translation>Textbook DES: rounds</translation>
    </message>
    <message>
        <source>本程序的密码与教科书 DES 的三处不同</source>
        <translation>The three places where the program&apos;s cipher leaves textbook DES</translation>
    </message>
    <message>
        <source>不同之处</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>在哪里看</source>
        <translation>Where it shows</translation>
    </message>
    <message>
        <source>本程序的密码</source>
        <translation>The program&apos;s cipher</translation>
    </message>
    <message>
        <source>教科书 DES</source>
        <translation>Textbook DES</translation>
    </message>
    <message>
        <source>本程序的密码：各遍(&amp;A)</source>
        <translation>The progr&amp;am&apos;s cipher: passes</translation>
    </message>
    <message>
        <source>教科书 DES：一遍(&amp;T)</source>
        <translation>&amp;Textbook DES: one pass</translation>
    </message>
    <message>
        <source>本程序的密码：各轮(&amp;O)</source>
        <translation>The program&apos;s cipher: r&amp;ounds</translation>
    </message>
    <message>
        <source>教科书 DES：各轮(&amp;N)</source>
        <translation>Textbook DES: rou&amp;nds</translation>
    </message>
    <message>
        <source>轮密钥(&amp;Y)</source>
        <translation>Round ke&amp;ys</translation>
    </message>
    <message>
        <source>本程序的密码：密钥编排(&amp;H)</source>
        <translation>The program&apos;s cipher: key sc&amp;hedule</translation>
    </message>
    <message>
        <source>教科书 DES：密钥编排(&amp;E)</source>
        <translation>Textbook DES: key sch&amp;edule</translation>
    </message>
    <message>
        <source>三处不同(&amp;W)</source>
        <translation>&amp;Where the two part</translation>
    </message>
    <message>
        <source>密钥 %1，数据块 %2，结果 %3；教科书 DES 的结果 %4</source>
        <translation>Key %1, block %2, result %3; textbook DES gives %4</translation>
    </message>
    <message>
        <source>字节变为格的位序</source>
        <translation>Bit order of bytes into cells</translation>
    </message>
    <message>
        <source>各遍的输入格、轮密钥的位</source>
        <translation>The passes&apos; input cells, the round keys&apos; bits</translation>
    </message>
    <message>
        <source>S 盒的值写成 4 格</source>
        <translation>An S-box value written as 4 cells</translation>
    </message>
    <message>
        <source>各轮的 S1 至 S8 查表（此处为第 1 轮 S1）</source>
        <translation>The rounds&apos; S1 to S8 lookups (here round 1, S1)</translation>
    </message>
    <message>
        <source>第 16 轮后的左右</source>
        <translation>The halves after round 16</translation>
    </message>
    <message>
        <source>各遍的逆初始置换的输入</source>
        <translation>The passes&apos; input of the final permutation</translation>
    </message>
</context>
<context>
    <name>FilesPage</name>
    <message>
        <source>记录文件</source>
        <translation>Record file</translation>
    </message>
    <message>
        <source>记录文件(&amp;F):</source>
        <translation>Record &amp;file:</translation>
    </message>
    <message>
        <source>读取(&amp;R)</source>
        <translation>&amp;Read</translation>
    </message>
    <message>
        <source>打开其他文件(&amp;O)...</source>
        <translation>&amp;Open another file...</translation>
    </message>
    <message>
        <source>在主窗口的“混合加密”中按“加密密钥”后，这里读取 C: 中的记录文件。</source>
        <translation>After 加密密钥 (encrypt the keys) in the main window&apos;s 混合加密 (hybrid encryption), this page reads the record files in drive C:.</translation>
    </message>
    <message>
        <source>各组</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>组</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>T = k·C1</source>
        <translation>T = k·C1</translation>
    </message>
    <message>
        <source>λ</source>
        <translation>λ</translation>
    </message>
    <message>
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <source>恢复的字节（十六进制）</source>
        <translation>Recovered bytes (hex)</translation>
    </message>
    <message>
        <source>恢复的字节（文本）</source>
        <translation>Recovered bytes (text)</translation>
    </message>
    <message>
        <source>打开记录文件</source>
        <translation>Open a record file</translation>
    </message>
    <message>
        <source>还没有密钥组：请先在主窗口运行“标准测试运算”。</source>
        <translation>No key set yet: run 标准测试运算 (standard test) in the main window first.</translation>
    </message>
    <message>
        <source>无法读取 %1：%2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>（沿用上一组）</source>
        <translation> (kept from the group before)</translation>
    </message>
    <message>
        <source>无值</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>%1：%2 组，恢复 %3 个字节：%4</source>
        <translation>%1: %2 groups, %3 bytes recovered: %4</translation>
    </message>
    <message>
        <source>；%1 组没有带回标记，文件或密钥组不相配。</source>
        <translation>; %1 groups did not carry their marker: the file and the key set do not match.</translation>
    </message>
    <message>
        <source>C: 盘目录正被另一个程序使用：%1。请稍后再试。</source>
        <translation>The drive C: directory is in use by another program: %1. Please try again later.</translation>
    </message>
    <message>
        <source>C: 盘目录无法锁定：%1：%2</source>
        <translation>Cannot lock the drive C: directory %1: %2</translation>
    </message>
</context>
<context>
    <name>LabWindow</name>
    <message>
        <source>Velantrix 实验室</source>
        <translation>Velantrix Lab</translation>
    </message>
    <message>
        <source>还没有密钥组。</source>
        <translation>No key set yet.</translation>
    </message>
    <message>
        <source>打开密钥组文件(&amp;K)...</source>
        <translation>Open a &amp;key set file...</translation>
    </message>
    <message>
        <source>实验室的页</source>
        <translation>Pages of the Lab</translation>
    </message>
    <message>
        <source>曲线(&amp;1)</source>
        <translation>&amp;1 Curve</translation>
    </message>
    <message>
        <source>点乘(&amp;2)</source>
        <translation>&amp;2 Multiply</translation>
    </message>
    <message>
        <source>DES(&amp;3)</source>
        <translation>&amp;3 DES</translation>
    </message>
    <message>
        <source>文件(&amp;4)</source>
        <translation>&amp;4 Files</translation>
    </message>
    <message>
        <source>密钥组：主窗口最近一次“标准测试运算”的结果（p 有 %1 位）。</source>
        <translation>Key set: the main window&apos;s latest standard test (p has %1 bits).</translation>
    </message>
    <message>
        <source>还没有密钥组：请先在主窗口运行“标准测试运算”。</source>
        <translation>No key set yet: run 标准测试运算 (standard test) in the main window first.</translation>
    </message>
    <message>
        <source>打开密钥组文件</source>
        <translation>Open a key set file</translation>
    </message>
    <message>
        <source>%1 不是可用的密钥组文件（velantrix-cli keygen 写出的八行 名称=十进制数）。</source>
        <translation>%1 is no usable key set file (the eight lines name=decimal that velantrix-cli keygen writes).</translation>
    </message>
    <message>
        <source>密钥组：%1</source>
        <translation>Key set: %1</translation>
    </message>
</context>
<context>
    <name>MultiplyPage</name>
    <message>
        <source>素数 &amp;p:</source>
        <translation>Prime &amp;p:</translation>
    </message>
    <message>
        <source>素数 p</source>
        <translation>Prime p</translation>
    </message>
    <message>
        <source>系数 &amp;a:</source>
        <translation>Coefficient &amp;a:</translation>
    </message>
    <message>
        <source>系数 a</source>
        <translation>Coefficient a</translation>
    </message>
    <message>
        <source>基点 G&amp;x:</source>
        <translation>Base point G&amp;x:</translation>
    </message>
    <message>
        <source>基点 Gx</source>
        <translation>Base point Gx</translation>
    </message>
    <message>
        <source>基点 G&amp;y:</source>
        <translation>Base point G&amp;y:</translation>
    </message>
    <message>
        <source>基点 Gy</source>
        <translation>Base point Gy</translation>
    </message>
    <message>
        <source>乘数 &amp;k:</source>
        <translation>Multiplier &amp;k:</translation>
    </message>
    <message>
        <source>乘数 k</source>
        <translation>Multiplier k</translation>
    </message>
    <message>
        <source>计算 k·G(&amp;M)</source>
        <translation>&amp;Multiply k·G</translation>
    </message>
    <message>
        <source>用主窗口的密钥组(&amp;U)</source>
        <translation>&amp;Use the main window&apos;s key set</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>k·G 的 159 个位置</source>
        <translation>The 159 positions of k·G</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>位</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>倍点 λ</source>
        <translation>Doubling λ</translation>
    </message>
    <message>
        <source>倍点 2Q</source>
        <translation>Doubling 2Q</translation>
    </message>
    <message>
        <source>加法 λ</source>
        <translation>Addition λ</translation>
    </message>
    <message>
        <source>加法 G + Q</source>
        <translation>Addition G + Q</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>主窗口还没有密钥组：请先在主窗口运行“标准测试运算”，或在上面输入小的数值。</source>
        <translation>The main window has no key set yet: run 标准测试运算 (standard test) there first, or type small values above.</translation>
    </message>
    <message>
        <source>每个值须是十进制的非负整数。</source>
        <translation>Every value must be a non-negative decimal integer.</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>Gx</source>
        <translation>Gx</translation>
    </message>
    <message>
        <source>Gy（整数平方根）</source>
        <translation>Gy (integer square root)</translation>
    </message>
    <message>
        <source>Gy</source>
        <translation>Gy</translation>
    </message>
    <message>
        <source>b′：G 所在曲线的 b = (Gy² − Gx³ − a·Gx) mod p</source>
        <translation>b′: the b of the curve G lies on = (Gy² − Gx³ − a·Gx) mod p</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>k 的二进制</source>
        <translation>k in binary</translation>
    </message>
    <message>
        <source>k 的位数</source>
        <translation>Digits of k</translation>
    </message>
    <message>
        <source>实际的乘数</source>
        <translation>Multiplier in effect</translation>
    </message>
    <message>
        <source>结果 k·G</source>
        <translation>Result k·G</translation>
    </message>
    <message>
        <source>公钥 K</source>
        <translation>Public key K</translation>
    </message>
    <message>
        <source>无：每一步都有值</source>
        <translation>none: every step had a value</translation>
    </message>
    <message>
        <source>位置 %1 的%2</source>
        <translation>the %2 at position %1</translation>
    </message>
    <message>
        <source>倍点</source>
        <translation>doubling</translation>
    </message>
    <message>
        <source>加法</source>
        <translation>addition</translation>
    </message>
    <message>
        <source>第一个没有值的步骤</source>
        <translation>First step without a value</translation>
    </message>
    <message>
        <source>无值</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>无值，Q 不变</source>
        <translation>no value, Q kept</translation>
    </message>
    <message>
        <source>主窗口的密钥组：k·G 逐位计算。</source>
        <translation>The main window&apos;s key set: k·G position by position.</translation>
    </message>
    <message>
        <source>输入的数值：k·G 逐位计算。</source>
        <translation>The typed values: k·G position by position.</translation>
    </message>
    <message>
        <source>p 须是素数。</source>
        <translation>p must be a prime.</translation>
    </message>
    <message>
        <source>a、Gx 和 Gy 须小于 p。</source>
        <translation>a, Gx and Gy must be below p.</translation>
    </message>
    <message>
        <source>教科书的倍点加：k 自身的各位</source>
        <translation>Textbook double-and-add: the digits of k itself</translation>
    </message>
    <message>
        <source>第几位</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>加法 Q + G</source>
        <translation>Addition Q + G</translation>
    </message>
    <message>
        <source>Q 从 k 最高位的 G 开始，O 为无穷远点</source>
        <translation>Q starts at G at k&apos;s leading digit; O is the point at infinity</translation>
    </message>
    <message>
        <source>教科书的结果 k·G</source>
        <translation>Textbook result k·G</translation>
    </message>
    <message>
        <source>两者相同</source>
        <translation>The same</translation>
    </message>
    <message>
        <source>是：k 与实际的乘数在 G 的阶下相等</source>
        <translation>Yes: k and the effective multiplier agree modulo the order of G</translation>
    </message>
    <message>
        <source>否：程序的窗口把 k 读作实际的乘数</source>
        <translation>No: the program&apos;s window reads k as the effective multiplier</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>轮</source>
        <translation>Round</translation>
    </message>
    <message>
        <source>初始置换后</source>
        <translation>after IP</translation>
    </message>
    <message>
        <source>轮密钥</source>
        <translation>Round key</translation>
    </message>
    <message>
        <source>轮密钥（十六进制）</source>
        <translation>Round key (hex)</translation>
    </message>
    <message>
        <source>L（十六进制）</source>
        <translation>L (hex)</translation>
    </message>
    <message>
        <source>R（十六进制）</source>
        <translation>R (hex)</translation>
    </message>
    <message>
        <source>L（位）</source>
        <translation>L (bits)</translation>
    </message>
    <message>
        <source>R（位）</source>
        <translation>R (bits)</translation>
    </message>
    <message>
        <source>%1：行 %2，列 %3，值 %4，写出 %5</source>
        <translation>%1: row %2, column %3, value %4, written %5</translation>
    </message>
    <message>
        <source>E（十六进制）</source>
        <translation>E (hex)</translation>
    </message>
    <message>
        <source>E ⊕ K（十六进制）</source>
        <translation>E ⊕ K (hex)</translation>
    </message>
    <message>
        <source>E ⊕ K（位）</source>
        <translation>E ⊕ K (bits)</translation>
    </message>
    <message>
        <source>S%1 查表</source>
        <translation>S%1 lookup</translation>
    </message>
    <message>
        <source>S 盒输出（十六进制）</source>
        <translation>S-box output (hex)</translation>
    </message>
    <message>
        <source>P（十六进制）</source>
        <translation>P (hex)</translation>
    </message>
    <message>
        <source>P（位）</source>
        <translation>P (bits)</translation>
    </message>
</context>
</TS>
