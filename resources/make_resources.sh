#!/usr/bin/env bash
# Regenerates the resource files of Orvanta:
#   program/  the files that ship beside the executable (voices, click
#             effects, the blank panel picture, the user's guide)
#   forms/    the pictures built into the windows through forms.qrc
# The generated files are committed; the build only copies or embeds them.
# Needs espeak-ng (Japanese voice), sox, ImageMagick 6 and python3.
# Running it twice gives byte-identical files.
set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PROGRAM_DIR=$HERE/program
FORMS_DIR=$HERE/forms

# /usr/local/bin may hold a wrapper named convert; use ImageMagick's own.
IM=/usr/bin/convert
"$IM" -version 2>/dev/null | grep -q ImageMagick || { echo "ImageMagick convert not found at $IM" >&2; exit 1; }
for tool in espeak-ng sox soxi python3; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done

FONT_SERIF_BOLD=/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf
FONT_SANS_BOLD=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
FONT_SANS=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
for font in "$FONT_SERIF_BOLD" "$FONT_SANS_BOLD" "$FONT_SANS"; do
  [[ -f $font ]] || { echo "missing font: $font" >&2; exit 1; }
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$PROGRAM_DIR" "$FORMS_DIR"

# PNGs without time stamps, so that regeneration does not change them.
png_out() { echo "-depth 8 -strip -define png:exclude-chunks=date,time"; }

# ---------------------------------------------------------------- voices
VOICE=ja+f3
VOICE_SPEED=165
VOICE_MAX_SECONDS=1.9

# speak FILE TEXT: TEXT is written in kana, since the Japanese voice of
# espeak-ng reads kana only.
speak() {
  local file=$1 text=$2 raw=$WORK/raw.wav trimmed=$WORK/trimmed.wav
  espeak-ng -v "$VOICE" -s "$VOICE_SPEED" -w "$raw" "$text"
  sox -R "$raw" -r 44100 -c 1 -b 16 -e signed-integer "$trimmed" \
    silence 1 0.02 1% reverse silence 1 0.02 1% reverse pad 0.03 0.08 norm -1
  local seconds
  seconds=$(soxi -D "$trimmed")
  if awk -v d="$seconds" -v m="$VOICE_MAX_SECONDS" 'BEGIN { exit !(d > m) }'; then
    local factor
    factor=$(awk -v d="$seconds" -v m="$VOICE_MAX_SECONDS" 'BEGIN { printf "%.3f", d / m }')
    sox -R "$trimmed" "$PROGRAM_DIR/$file" tempo -s "$factor" norm -1
  else
    cp "$trimmed" "$PROGRAM_DIR/$file"
  fi
}

speak Vo_t01.wav "ようこそ、オルバンタへ"              # ようこそ、オルヴァンタへ
speak Vo_t02.wav "ごりようありがとうございました"      # ご利用ありがとうございました
speak Vo_t03.wav "メディアファイルのブラウジング"
speak Vo_t05.wav "ユーザーズガイド"
speak Vo_t06.wav "ソフトウェアじょうほう"              # ソフトウェア情報
speak Vo_m01.wav "いちまいひょうじ"                    # いちまい表示
speak Vo_m02.wav "にまいひょうじ"
speak Vo_m03.wav "よんまいひょうじ"
speak Vo_m04.wav "はちまいひょうじ"
speak Vo_m05.wav "じゅうろくまいひょうじ"
speak Vo_m06.wav "タイトルメニューにもどります"        # タイトルメニューに戻ります
speak Vo_m07.wav "ウィンドウサイズきりかえ"            # ウィンドウサイズ切り替え
speak Vo_m08.wav "さいしょうか"                        # 最小化
speak Vo_m12.wav "フルスクリーンひょうじ"              # フルスクリーン表示
speak Vo_m14.wav "プリント"
speak Vo_m15.wav "クリップボードにコピー"
speak Vo_m16.wav "フォルダをひらきます"                # フォルダを開きます
speak Vo_m17.wav "ファイルをひらきます"                # ファイルを開きます

# ---------------------------------------------------------- click effects
SE_FORMAT=(-r 44100 -c 1 -b 16 -e signed-integer)

# Se_01: a crisp 40 ms button click, a noise tick over a falling tone.
sox -R -n "${SE_FORMAT[@]}" "$WORK/tick.wav" synth 0.006 whitenoise fade 0 0.006 0.005 highpass 2500
sox -R -n "${SE_FORMAT[@]}" "$WORK/tone.wav" synth 0.04 sine 2600:1700 fade p 0.001 0.04 0.036
sox -R -m "$WORK/tick.wav" "$WORK/tone.wav" "${SE_FORMAT[@]}" "$PROGRAM_DIR/Se_01.wav" trim 0 0.04 norm -1

# Se_02: a softer 60 ms pop for pressing a media panel.
sox -R -n "${SE_FORMAT[@]}" "$PROGRAM_DIR/Se_02.wav" \
  synth 0.06 sine 720:170 fade p 0.002 0.06 0.052 lowpass 2500 norm -3

# ---------------------------------------------------------- blank picture
"$IM" -size 64x48 xc:black -type TrueColor "BMP3:$PROGRAM_DIR/Black.bmp"

# ------------------------------------------------------------ user's guide
cat > "$PROGRAM_DIR/Readme.txt" <<'EOF'
Orvanta Ver.2.2 ユーザーズガイド
================================

■ Orvanta について
画像・動画・サウンドファイルのビューアです。選んだフォルダのメディアファイルを
1ページに 1・2・4・8・16 枚ずつ並べて表示します。

■ タイトルメニュー（画面のどこをドラッグしても移動できます）
・メディアファイルのブラウジング … ブラウズ画面を開きます
・ユーザーズガイド … このファイルを開きます
・ソフトウェア情報 … バージョンと連絡先を表示します
・終了 … 設定を保存して終了します

■ ブラウズ画面
・左上の2本のスライダー … 上はウィンドウの高さ、下は幅を調整します
・「1枚」「2枚」「4枚」「8枚」「16枚」 … 1ページに表示する枚数
・「＿」「□」「×」 … 最小化、最大化／元のサイズ、タイトルメニューに戻る
・フォルダツリー … 表示するフォルダを選びます
・上のリスト … 表示するファイルの種類（ぜんぶ、イメージ、ムービー、サウンド、各形式）
・下のリスト … ページ移動時のエフェクト（なし、フェード、スクロール、スライド、ワイプ）
・「|<<」「<」「>」「>>|」 … 最初／前／次／最後のページへ移動
・「ｽﾄﾚｯﾁ」 … 表示枠に合わせて拡大・縮小します
・「ｼｰｸﾊﾞｰ」「ｵｰﾄﾌﾟﾚｲ」 … 動画・音声のシークバー表示と自動再生
・「Voice」「SE」 … 音声ガイドと効果音の ON/OFF
・「Return」 … タイトルメニューに戻ります
パネルをクリックすると選択、ダブルクリックで関連付けられたアプリケーションで開き、
右クリックでサブウィンドウを再表示します。

■ サブウィンドウ（選択中のファイル名・フォルダ・種類と、ページ内の位置を表示）
・「ﾌﾙｽｸﾘｰﾝ」 … フルスクリーン表示
・「プリント」「コピー」 … 印刷／クリップボードにコピー（イメージのみ）
・「フォルダ」 … ファイルのあるフォルダを開きます
・「×」 … サブウィンドウを閉じます

■ フルスクリーン表示
クリックで次のファイル、右クリックで前のファイルを表示します。
・閉じる … ブラウズ画面に戻ります
・スライドショー … スタート（Ctrl+P）、ストップ（Ctrl+S）
・設定 … スライド間隔（1・3・5・7・10秒）、ループ、ストレッチ（Ctrl+V）
ループがオフのときは、リストの端でスライドショーが止まります。

■ 設定の保存
エフェクト、ストレッチ、シークバー、オートプレイ、Voice、SE、表示枚数は、終了時に
プログラムのフォルダの Orvanta.ini に保存され、次の起動時に戻ります。

■ 対応ファイル
イメージ: bmp, tif/tiff, jpg/jpeg/jpe, pcx, png
ムービー: avi, mpg/mpeg
サウンド: wav/wave, mid/midi

■ 連絡先
ZANTORIL  http://www.zantoril.example/  support@zantoril.example

■ このバージョンについて
画面と設定の保存、音声と効果音、ウィンドウの移動・サイズ変更・最小化・最大化は
使えますが、次の機能はまだ動作しません（ボタンやリストは表示されます）。
・フォルダツリーとファイルの種類の選択、ページへのファイルの表示
・ページ移動と表示枚数の切り替え、パネルの選択とダブルクリック
・エフェクト、ストレッチ、シークバー、オートプレイの切り替え
・サブウィンドウの表示内容とボタン、フルスクリーン表示とスライドショー
EOF

# ------------------------------------------------------------ title logo
# "ORVANTA" in chrome-blue lettering with a pale rim and a blue glow,
# over a thin light line that fades out at both ends.
LOGO_W=394 LOGO_H=76
"$IM" -size ${LOGO_W}x${LOGO_H} xc:black -font "$FONT_SERIF_BOLD" -pointsize 54 -kerning 10 \
  -fill white -gravity center -annotate +0+0 'ORVANTA' "$WORK/logo_mask.png"
"$IM" \( -size ${LOGO_W}x38 gradient:'#ffffff'-'#7fb2f0' \) \
      \( -size ${LOGO_W}x38 gradient:'#123f96'-'#d8ecff' \) -append \
      "$WORK/logo_mask.png" -alpha off -compose CopyOpacity -composite "$WORK/logo_face.png"
"$IM" "$WORK/logo_mask.png" -morphology EdgeOut Diamond:1 -fill '#bfe4ff' -opaque white \
  -transparent black "$WORK/logo_rim.png"
"$IM" "$WORK/logo_mask.png" -morphology Dilate Disk:2 -blur 0x6 -level 0,70% \
  \( +clone -fill '#1f66ff' -colorize 100 \) -compose Multiply -composite "$WORK/logo_glow.png"
"$IM" \( -size 1x157 gradient:black-'#9fd0ff' -rotate -90 \) \( +clone -flop \) +append \
  "$WORK/logo_line.png"
"$IM" -size ${LOGO_W}x${LOGO_H} xc:black \
  "$WORK/logo_glow.png" -compose Screen -composite \
  "$WORK/logo_line.png" -geometry +40+69 -compose Screen -composite \
  "$WORK/logo_rim.png" -geometry +0+0 -compose Over -composite \
  "$WORK/logo_face.png" -compose Over -composite \
  $(png_out) "$FORMS_DIR/title_logo.png"

# ------------------------------------------------------------------ star
# A four-pointed sparkle with a fainter diagonal cross, a warm halo, a
# blue outer glow and a thin horizontal flare.
STAR=78x51
"$IM" -size $STAR xc:black -fill white \
  -draw "polygon 39,3 41.5,22 60,25.5 41.5,29 39,48 36.5,29 18,25.5 36.5,22" "$WORK/star_rays.png"
"$IM" -size $STAR xc:black -fill white \
  -draw "polygon 39,12 41,23.5 52,25.5 41,27.5 39,39 37,27.5 26,25.5 37,23.5" \
  -distort SRT 45 -blur 0x0.6 -level 0,170% -evaluate multiply 0.55 "$WORK/star_diagonal.png"
"$IM" -size $STAR xc:black -fill white -draw "circle 39,25.5 39,28.5" "$WORK/star_core.png"
"$IM" -size $STAR xc:black -fill white -draw "line 4,25.5 74,25.5" -blur 0x0.8 -level 0,150% \
  \( +clone -fill '#9fc6ff' -colorize 60 \) -compose Multiply -composite "$WORK/star_flare.png"
"$IM" "$WORK/star_rays.png" -blur 0x4 \( +clone -fill '#ffd97a' -colorize 100 \) \
  -compose Multiply -composite "$WORK/star_halo.png"
"$IM" "$WORK/star_core.png" -blur 0x9 -level 0,35% \( +clone -fill '#6fa8ff' -colorize 100 \) \
  -compose Multiply -composite "$WORK/star_glow.png"
"$IM" -size $STAR xc:black \
  "$WORK/star_glow.png" -compose Screen -composite \
  "$WORK/star_halo.png" -compose Screen -composite \
  "$WORK/star_flare.png" -compose Screen -composite \
  "$WORK/star_diagonal.png" -compose Screen -composite \
  \( "$WORK/star_rays.png" -blur 0x0.7 \) -compose Screen -composite \
  "$WORK/star_core.png" -compose Screen -composite \
  $(png_out) "$FORMS_DIR/star.png"

# ------------------------------------------------------------ night city
# The skyline layers are drawn pixel by pixel (from a fixed seed) into
# RGBA PAM files: stars, a far row of blue-grey towers, and a near row
# of dark towers with lit windows, antennas with red lights, and a street
# with lamps along the bottom, where the copyright line lies.
CITY_W=439 CITY_H=225
cat > "$WORK/skyline.py" <<'EOF'
import random, sys
W, H = 439, 225
STREET = 12
rng = random.Random(20021)
layer, path = sys.argv[1], sys.argv[2]
px = bytearray(W * H * 4)          # RGBA, fully transparent

def put(x, y, rgb):
    if 0 <= x < W and 0 <= y < H:
        i = (y * W + x) * 4
        px[i:i + 4] = bytes((*rgb, 255))

def rect(x0, y0, x1, y1, rgb):     # inclusive corners
    for y in range(max(0, y0), min(H - 1, y1) + 1):
        for x in range(max(0, x0), min(W - 1, x1) + 1):
            put(x, y, rgb)

def dot(x, y, rgb):                # a small plus-shaped light
    for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
        put(x + dx, y + dy, rgb)

def rgb(s):
    return tuple(int(s[i:i + 2], 16) for i in (1, 3, 5))

def skyline(min_h, max_h, min_w, max_w, body, lights, p_lit, gap):
    body, lights = rgb(body), [rgb(c) for c in lights]
    antennas = []
    x = -rng.randint(0, 10)
    while x < W:
        w, h = rng.randint(min_w, max_w), rng.randint(min_h, max_h)
        top = H - STREET - h
        rect(x, top, x + w, H - 1, body)
        if w > 18 and rng.random() < 0.3:         # setback crown
            cw = w // 2
            cx = x + (w - cw) // 2
            ch = rng.randint(6, 14)
            rect(cx, top - ch, cx + cw, top, body)
            if rng.random() < 0.5:                # antenna
                ah = rng.randint(6, 16)
                mx = cx + cw // 2
                rect(mx, top - ch - ah, mx, top - ch, body)
                antennas.append((mx, top - ch - ah))
        wy = top + 4
        while wy < H - STREET - 16:               # the lowest floors stay dark
            row_on = rng.random() < 0.85
            wx = x + 3
            while wx < x + w - 4:
                if row_on and rng.random() < p_lit:
                    rect(wx, wy, wx + 2, wy + 4, rng.choice(lights))
                wx += gap[0]
            wy += gap[1]
        x += w + rng.randint(0, 3)
    return antennas

if layer == "stars":
    for _ in range(70):
        x, y = rng.randint(0, W - 1), int(rng.random() ** 1.6 * 120)
        v = rng.randint(110, 255)
        (dot if rng.random() < 0.12 else put)(x, y, (v, v, min(255, v + 20)))
elif layer == "far":
    skyline(70, 135, 14, 30, "#0d1a3d", ["#4a5d88", "#6f7468", "#5a6c94"], 0.16, (6, 9))
elif layer == "near":
    for x, y in skyline(35, 120, 16, 42, "#03050c",
                        ["#ffd36b", "#ffe8a3", "#ffc04d", "#fff4cf", "#f0a040"], 0.38, (6, 9)):
        dot(x, y, (255, 58, 42))                  # aircraft warning light
    rect(0, H - STREET, W - 1, H - 1, (2, 3, 8))
    for x in range(6, W, 22):                     # street lamps
        dot(x, H - STREET + 2, (255, 207, 112))

with open(path, "wb") as f:
    f.write(f"P7\nWIDTH {W}\nHEIGHT {H}\nDEPTH 4\nMAXVAL 255\n"
            "TUPLTYPE RGB_ALPHA\nENDHDR\n".encode())
    f.write(px)
EOF
for layer in stars far near; do
  python3 "$WORK/skyline.py" "$layer" "$WORK/city_$layer.pam"
done
"$IM" \( -size ${CITY_W}x110 gradient:'#010210'-'#0a1a48' \) \
      \( -size ${CITY_W}x115 gradient:'#0a1a48'-'#2d4f93' \) -append "$WORK/city_sky.png"
"$IM" "$WORK/city_stars.pam" -background black -flatten \
  \( +clone -blur 0x1.2 -level 0,60% \) -compose Screen -composite "$WORK/city_stars.png"
# crescent moon: a disc less an offset disc, with a soft halo
"$IM" -size ${CITY_W}x${CITY_H} xc:black -fill '#fff6d8' -draw "circle 372,38 372,52" \
  \( -size ${CITY_W}x${CITY_H} xc:black -fill white -draw "circle 379,33 379,47" \) \
  -compose Minus_Src -composite \( +clone -blur 0x10 -level 0,50% \) -compose Screen -composite \
  "$WORK/city_moon.png"
"$IM" "$WORK/city_sky.png" \
  "$WORK/city_stars.png" -compose Screen -composite \
  "$WORK/city_moon.png" -compose Screen -composite \
  "$WORK/city_far.pam" -compose Over -composite \
  "$WORK/city_near.pam" -compose Over -composite \
  -alpha off $(png_out) "$FORMS_DIR/night_city.png"

# ------------------------------------------------------------ maker logo
# The maker's emblem (a white Z on an orange disc) and name on white,
# reduced to a 256-colour palette.
"$IM" -size 44x44 radial-gradient:'#ffb347'-'#e8480c' \
  \( -size 44x44 xc:black -fill white -draw "circle 21.5,21.5 21.5,1" \) \
  -alpha off -compose CopyOpacity -composite "$WORK/maker_disc.png"
"$IM" -size 200x54 xc:white \
  "$WORK/maker_disc.png" -geometry +6+5 -compose Over -composite \
  -fill white -font "$FONT_SANS_BOLD" -pointsize 30 -draw "text 18,38 'Z'" \
  -fill '#1c2f6b' -font "$FONT_SANS_BOLD" -pointsize 24 -kerning 1 -draw "text 57,33 'ZANTORIL'" \
  -fill '#ff8000' -draw "rectangle 57,38 192,40" \
  -fill '#5a6a8f' -font "$FONT_SANS" -pointsize 9 -kerning 2.5 -draw "text 58,50 'SOFTWARE WORKS'" \
  -colors 256 $(png_out) "PNG8:$FORMS_DIR/maker_logo.png"

# ----------------------------------------------------------------- checks
for f in "$PROGRAM_DIR"/Vo_*.wav; do
  awk -v d="$(soxi -D "$f")" 'BEGIN { exit !(d < 2.0) }' || { echo "$f is too long" >&2; exit 1; }
done
check_size() {
  local got
  got=$("$IM" "$1" -format '%wx%h' info:)
  [[ $got == "$2" ]] || { echo "$1 is $got, expected $2" >&2; exit 1; }
}
check_size "$FORMS_DIR/title_logo.png" 394x76
check_size "$FORMS_DIR/star.png" 78x51
check_size "$FORMS_DIR/night_city.png" 439x225
check_size "$FORMS_DIR/maker_logo.png" 200x54
check_size "$PROGRAM_DIR/Black.bmp" 64x48
echo "resources written to $PROGRAM_DIR and $FORMS_DIR"
