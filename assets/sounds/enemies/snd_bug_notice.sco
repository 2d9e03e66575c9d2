; The bug walker notices the hero: a rising, chittering snarl.
; loudness -22
$CORRIDOR
i "Rattle"  0     0.14  -8  1300 $SHELL 34 46 0.03 3          ; mandibles
i "Voice"   0.06  0.46  0   170 310 270 $OH $EH 1.25 0.55 31  ; snarl
