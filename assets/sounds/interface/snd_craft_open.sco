; A bench's screen opens, or inventory and skills change places.
; loudness -26
$PANEL
i "Rattle"   0     0.16  -11  980 $PLATE 40 50 0.04 0  ; drawer runners
i "Strike"   0.17  0.14  -4   370 $PLATE               ; stop
i "Scatter"  0.18  0.14  -12  1600 3000 $PIPE 4 0.13   ; tools
i "Chime"    0.17  0.3   -12  62 2
