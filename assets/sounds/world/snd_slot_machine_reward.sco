; The slot machine pays out.
; loudness -21
$PANEL
i "Rattle"   0     0.45  -9  1760 $BELL 18 18 0.25 -3  ; bell
i "Chime"    0     0.2   -5  74 2.5
i "Chime"    0.11  0.2   -5  78 2.5
i "Chime"    0.22  0.2   -5  81 2.5
i "Chime"    0.33  0.8   -3  86 2.5
i "Scatter"  0.3   0.6   -7  2400 4400 $PIPE 14 0.14   ; tray
i "Thump"    0.35  0.1   -8  190 90 1.5
